#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vespry {

class GameDriver;
class ProfilePlayer;

/// Offline play, from one start of the game to the next, held to the rule that needs no server: the balance moves
/// only by bets, wins and what the game credits. Nothing else may set it, neither a profile read from the local start
/// file again nor a player made anew, since the player that the game holds is all there is of what was played.
///
///     watch.attach(game);  // after each start
///     watch.check();       // after each frame
///     if (auto broken = watch.takeBroken())
///         fail(*broken);
class OfflineWatch {
public:
    void attach(GameDriver& game);
    void check();
    std::optional<std::string> takeBroken() { return std::exchange(mBroken, std::nullopt); }

private:
    GameDriver* mGame = nullptr;
    /// Only compared, never read: the last player seen, and its coins then.
    const ProfilePlayer* mPlayer = nullptr;
    double mCoins = 0;
    /// A bet, a win or a credit since the last frame, and what it was.
    std::string mMover;
    /// The start file read again since the last frame.
    bool mProfileRead = false;
    bool mPlayerRead = false;
    std::optional<std::string> mBroken;
};

} // namespace vespry
