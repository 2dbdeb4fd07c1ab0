#pragma once

#include "journeys/MonkeyWatch.h"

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
///     if (mOptions.offline)
///         mWatches.push_back(std::make_unique<OfflineWatch>());  // in Monkey::addWatches
class OfflineWatch final : public MonkeyWatch {
public:
    void attach(GameDriver& game) override;
    void advance(double seconds, bool resting) override;
    std::optional<std::string> takeBroken() override { return std::exchange(mBroken, std::nullopt); }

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
