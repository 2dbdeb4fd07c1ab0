/*
 * Walks a game from the login screen through the lobby into a machine by taps and drags, with
 * waits between the steps. No state is kept here between calls: the flow state and the carousel
 * are read afresh from the game, so a step needs only that the right screen is up. logIn ends in
 * the menu state, where changeAccount, turnTo and play begin. turnTo repeats dragCarousel until
 * selectedSku matches, and play builds on turnTo.
 */
#include "support/game/LobbyWalk.h"

#include "core/net/IExternalConnector.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CNotificationTask.h"
#include "slots/flow/Factories.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/lobby/LobbyCompact.h"
#include "slots/lobby/MachineContainer.h"
#include "slots/rules/MachineDefinition.h"
#include "support/game/GameDriver.h"
#include "support/game/NewPlayer.h"

#include <stdexcept>

namespace vespry::LobbyWalk {

namespace {

constexpr double ANIMATION_SECONDS = 1;
constexpr char MORE_MACHINES[] = "PopupTutorialMoreMachines";
constexpr char MORE_MACHINES_GO[] = "PopupTutorialMoreMachines/btn_large";
/// The lobby is built anew after the machine.
constexpr double LOBBY_LOADING_SECONDS = 60;
constexpr Point GRIP{240, 120};

const LobbyCarousel& carouselOf(const GameDriver& game) {
    return game.component<LobbyCompact>(SlotsComponentName::LOBBY_SCREEN).carousel();
}

bool isPastLogin(const GameDriver& game) {
    const int state = game.flow().state();
    return state == SlotsFlow::STATE_MENU || state == SlotsFlow::STATE_CHOOSE_GAME_MODE;
}

void agreeToConnect(GameDriver& game) {
    // A device that has played as a guest is asked to confirm first, as is every change of account; a disconnect
    // then opens no dialog of the network.
    for (const char* button : {"btn_common_l", "ServiceDialog/btn_accept"}) {
        // The wait comes before each look, so a second dialog has time to follow the first tap; a
        // button that is not up is skipped without an error.
        game.wait(ANIMATION_SECONDS);
        if (game.isShown(button))
            game.tap(button);
    }
}

} // namespace

void withoutGreetings(GameDriver&) {
    // The factories hang on the shared instance, not on the game; the parameter is unused and fits
    // the signature of `prepare`.
    Factories& factories = Factories::getInstance();
    factories.dailyBonusPopup = factories.dailyBonusSimplePopup = factories.scratchcardPopup = nullptr;
    factories.customizerPopup = nullptr;
    factories.hotJackpotPopup = nullptr;
}

GameOptions skippingGreetings(GameOptions options) {
    // The capture takes the old `prepare` before the assignment replaces it. It runs second, so it
    // can set a factory again, and it may be empty, which an unchecked call would answer with
    // std::bad_function_call.
    options.prepare = [prepare = std::move(options.prepare)](GameDriver& game) {
        withoutGreetings(game);
        if (prepare)
            prepare(game);
    };
    return options;
}

bool waitForLoginButtons(GameDriver& game) {
    if (!game.waitUntil([&] { return game.isShown("btn_large_skip") || isPastLogin(game); }))
        game.waitForState(SlotsFlow::STATE_MENU, 0);
    return !isPastLogin(game);
}

void logIn(GameDriver& game, Account account) {
    // A game already past the login skips this block, and the account asked for then has no
    // effect.
    if (waitForLoginButtons(game)) {
        game.tap(account == Account::GUEST ? "btn_large_skip" : "btn_large_facebook");
        if (account == Account::SOCIAL)
            agreeToConnect(game);
        if (!game.waitUntil([&] { return isPastLogin(game); }))
            throw std::runtime_error("The login does not end");
    }
    if (game.flow().state() == SlotsFlow::STATE_CHOOSE_GAME_MODE)
        game.tap("play_for_fun");
    game.waitForState(SlotsFlow::STATE_MENU);
    game.wait(ANIMATION_SECONDS);
}

void changeAccount(GameDriver& game) {
    // Taken before the first tap, because earlier logins are counted too: with 1 on record, the
    // wait below needs 2.
    const int logins = game.tasks().count(CNotificationTask::SERVER_LOG_IN_RESPONSE);
    game.tap("btn_preferences");
    game.waitForPopup(SlotsComponentName::POPUP_PREFERENCES);
    game.tap("btn_fb_connect");
    agreeToConnect(game);
    if (!game.waitUntil([&] { return game.tasks().count(CNotificationTask::SERVER_LOG_IN_RESPONSE) > logins; }))
        throw std::runtime_error("The change of account does not log in");
    // The state was the menu when the change began, so this wait tells something only after the
    // new response.
    game.waitForState(SlotsFlow::STATE_MENU);
    game.wait(ANIMATION_SECONDS);
}

bool isSocial() {
    const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    return connector && connector->isLoggedWith(Platform::FACEBOOK);
}

std::string selectedSku(const GameDriver& game) {
    const MachinePtr& machine = carouselOf(game).selectedMachine();
    return machine ? machine->getSku() : "";
}

void dragCarousel(GameDriver& game, double distance) {
    const Point from = carouselOf(game).container().parent()->localToGlobal(GRIP);
    game.drag(from, from + Point{distance, 0});
    game.wait(ANIMATION_SECONDS);
}

void turnTo(GameDriver& game, std::string_view sku) {
    // One drag for each card at most: with 3 cards it drags at 3, 2 and 1, and throws at 0 if the
    // sku is still not in the middle. A card already there needs no drag.
    for (std::size_t turns = carouselOf(game).cards().size(); selectedSku(game) != sku; --turns) {
        if (turns == 0)
            throw std::runtime_error("The carousel does not turn to " + std::string(sku) + ". Is a popup open?");
        dragCarousel(game, ONE_CARD_LEFT);
    }
}

void swipeLikeTheFinger(GameDriver& game) {
    // Below the lesson's hint.
    const Point from = game.pointOn(*game.get("finger"));
    game.drag(from, from + Point{ONE_CARD_LEFT, 0});
    game.wait(ANIMATION_SECONDS);
}

bool playTheLessons(GameDriver& game) {
    NewPlayer player(game);
    if (!player.actUntil([&] { return game.isShown(MORE_MACHINES); }))
        return false;
    game.wait(ANIMATION_SECONDS);
    game.tap(MORE_MACHINES_GO);
    game.waitForState(SlotsFlow::STATE_MENU, LOBBY_LOADING_SECONDS);
    // swipeLikeTheFinger does no waiting before it looks the finger up, so the lobby's lesson must
    // have brought it in by then.
    game.wait(1.5 * ANIMATION_SECONDS);
    swipeLikeTheFinger(game);
    return true;
}

void play(GameDriver& game, std::string_view sku) {
    turnTo(game, sku);
    if (!game.waitUntil([&] { return game.canTap("btn_play"); }))
        throw std::runtime_error("Play does not show. Is the machine locked, or a popup open?");
    game.tap("btn_play");
    game.waitForState(SlotsFlow::STATE_GAME);
}

} // namespace vespry::LobbyWalk
