#pragma once

#include "journeys/MonkeyWatch.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace vespry {

class CNotificationData;
class GameDriver;
struct Task;

/// What a player goes through only once, from one start of the game to the next, held to its rules: the tutorial
/// never goes back (no lesson comes after a later one, none after the tutorial was done, and done it stays done),
/// rate-us comes at most once for each account, and each level that the player reaches by play is announced once. A
/// progress that the server moves to an account, or begins anew in one, starts them all again. A level that came with
/// the progress of another account was passed in play there: neither it nor a machine that it unlocks is announced
/// here.
///
///     watch.attach(game);  // after each start
///     if (auto broken = watch.takeBroken())
///         fail(*broken);
class ProgressWatch : public MonkeyWatch {
public:
    /// Offline the one local player stands for the account.
    void prepare(GameOptions& options) override;
    void attach(GameDriver& game) override;
    std::optional<std::string> takeBroken() override { return std::exchange(mBroken, std::nullopt); }

private:
    using Account = std::int64_t;

    /// What this start of the game has seen of one account.
    struct Seen {
        /// Of the lessons in the order that the tutorial gives them; -1 before the first.
        int latestLesson = -1;
        bool tutorialDone = false;
        /// From the tutorial's end until a profile that the server reckoned after booking the lessons has been read:
        /// it books their spins then, also those that the player left unplayed, and the level that they reach comes
        /// with no announcement. A profile reckoned before, as one that was on its way, tells nothing of them.
        bool lessonsToBook = false;
        /// A profile reckoned after the booking has been answered, and is read next.
        bool bookingAnswered = false;
        int rateUsAsked = 0;
        int level = 0;
        std::set<int> announced;
        /// When the server made the account: a transfer of progress brings another's, and its level with it.
        std::int64_t createdAt = 0;
        /// The same, as of the account's last login.
        std::int64_t createdAtLogin = 0;
        /// The level that the player's level last rose to with progress that another account had played to it, and
        /// that account; 0 once a level is passed here.
        int inheritedLevel = 0;
        Account inheritedFrom = 0;
    };

    /// Where a progress, known by when the server made it, first stood at its highest level seen.
    struct Holder {
        Account account = 0;
        int level = 0;
    };

    std::optional<Account> account() const;
    void onLessonMade(const std::string& group);
    void onTask(Task task, const CNotificationData* data);
    /// Starts what is seen of the account afresh when its progress is not the one seen so far, all but its level.
    void forgetMovedProgress(Account account);
    void watchLevel(Seen& seen, Account account, Task task);
    /// The other account in which the progress reached the level, if it did; notes where the progress stands.
    std::optional<Account> reachedElsewhere(std::int64_t createdAt, Account account, int level);
    void breakWith(std::string what);

    GameDriver* mGame = nullptr;
    bool mOffline = false;
    std::map<Account, Seen> mSeen;
    /// By when the server made the progress.
    std::map<std::int64_t, Holder> mHolders;
    std::optional<std::string> mBroken;
};

} // namespace vespry
