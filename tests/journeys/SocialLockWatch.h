#pragma once

#include "journeys/MonkeyWatch.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace vespry {

class CNotificationData;
class GameDriver;
struct Task;

/// The social lock, held to the account whose request showed it. The social popups lock the screen while a request of
/// theirs waits, for its dialog of the social network or for its servlet call, and its end lifts the lock; within one
/// account, the friends list's answer lifts it too, whatever else of that account is under way. A request of an
/// account that the player has left since may end later, in the lobby of the account now logged in: that end may not
/// lift the lock that a request of the account logged in shows while that request still waits.
///
/// The lift belongs to what the frame in which it came ended: the watch holds a lift to the rule when that frame ended
/// social requests of accounts no longer logged in only. A frame that ended one of the logged account's own, or one
/// whose account it cannot tell, may owe the lift to that one, and is left alone.
///
///     mWatches.push_back(std::make_unique<SocialLockWatch>());
class SocialLockWatch final : public MonkeyWatch {
public:
    void attach(GameDriver& game) override;
    void advance(double seconds, bool resting) override;
    std::optional<std::string> takeBroken() override { return std::exchange(mBroken, std::nullopt); }

private:
    /// The social lock, with the account logged in when it was shown, and how many requests had been made before.
    struct Lock {
        std::string account;
        std::size_t requestsBefore;
    };

    void onTask(Task task, const CNotificationData* data);
    /// The account logged in, as the game tells whose a social answer is; empty while none is. Notes the platform of
    /// its session.
    std::string loggedAccount();
    /// Why the request that showed the lock still waits; empty when it does not.
    std::string stillWaiting(const Lock& lock) const;

    GameDriver* mGame = nullptr;
    /// Of each session seen, by its token, the platform that it logged in through.
    std::map<std::string, std::string> mPlatforms;
    /// Of the social requests, by number, the account that asked; empty for one that the watch cannot tell.
    std::map<std::size_t, std::string> mAskers;
    std::size_t mRequestsSeen = 0;
    std::size_t mEndsSeen = 0;
    std::optional<Lock> mLock;
    /// The lock lifted in this frame while its account was logged in.
    std::optional<Lock> mLifted;
    std::optional<std::string> mBroken;
};

} // namespace vespry
