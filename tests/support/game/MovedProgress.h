#pragma once

#include <cstdint>
#include <string>

namespace vespry {
class GameDriver;
} // namespace vespry

/// The road on which the server moves a guest's progress to a social account at a Connect.
///
///     const auto accounts = MovedProgress::connectAnUnplayedSocialAccount(game, {.level = 10, .coins = 43'960});
///     LobbyWalk::changeAccount(game);  // back to the guest's account, which the server holds as new
namespace vespry::MovedProgress {

/// What the guest has played.
struct Progress {
    int level;
    std::int64_t coins;
};

/// By their ids on the game server.
struct Accounts {
    std::string social;
    std::string guest;
};

/// From the start: opens the social account and leaves it in its first lesson, disconnects it, plays as the guest
/// that the server makes then, up to `guest`, and connects the social account again. The server moves the guest's
/// progress to the social account, which had never been played, and leaves the guest's account as new. Ends in the
/// lobby of the social account; the device has met both.
Accounts connectAnUnplayedSocialAccount(GameDriver& game, Progress guest);

} // namespace vespry::MovedProgress
