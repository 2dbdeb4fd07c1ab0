#pragma once

#include <string>
#include <string_view>

namespace vespry {
class GameDriver;
struct GameOptions;
} // namespace vespry

/// The player's way from the login screen into a machine, by real touches only. Each throws when it gets stuck.
///
///     GameDriver game;
///     LobbyWalk::logIn(game);
///     LobbyWalk::play(game, "002");
namespace vespry::LobbyWalk {

enum class Account { GUEST, SOCIAL };

/// A drag that turns the carousel to the next card.
inline constexpr double ONE_CARD_LEFT = -120;

/// For `GameOptions::prepare`: the lobby raises none of its popups, which would cover the carousel.
void withoutGreetings(GameDriver& game);
/// The options with that step before their own `prepare`.
GameOptions skippingGreetings(GameOptions options);

/// From the start into the lobby, through the choice of game mode if that comes. Popups are left open.
void logIn(GameDriver& game, Account account = Account::GUEST);
/// Waits until the login screen offers its buttons; false when the game has moved on without them.
bool waitForLoginButtons(GameDriver& game);
/// From the lobby: connects the social account, or disconnects it, through the preferences, and waits until the lobby
/// of the new login is in.
void changeAccount(GameDriver& game);
/// Whether the game is logged in with the social network.
bool isSocial();

/// The sku of the carousel's middle card; empty for the coming-soon card.
std::string selectedSku(const GameDriver& game);
/// Drags the carousel, to the right for a positive distance, and waits until its highlight is back.
void dragCarousel(GameDriver& game, double distance);
/// Drags card by card. No popup may be open.
void turnTo(GameDriver& game, std::string_view sku);
/// Swipes the cards where the lobby's lesson shows the finger, as the lesson asks.
void swipeLikeTheFinger(GameDriver& game);
/// A new player in the lobby's first lesson does what every lesson asks, up to "More machines!", goes back to the
/// lobby and swipes like the finger, which ends the tutorial. False when the player got stuck on the way.
bool playTheLessons(GameDriver& game);
/// Turns to the machine, presses Play and waits through the loading screen.
void play(GameDriver& game, std::string_view sku);

} // namespace vespry::LobbyWalk
