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
/// progress that the server moves to an account, or begins anew in one, starts them all again.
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
        /// From the tutorial's end until a profile has been read: the server books the lessons' spins then, also
        /// those that the player left unplayed, and the level that they reach comes with no announcement.
        bool lessonsToBook = false;
        int rateUsAsked = 0;
        int level = 0;
        std::set<int> announced;
        /// When the server made the account: a transfer of progress brings another's, and its level with it.
        std::int64_t createdAt = 0;
    };

    std::optional<Account> account() const;
    void onLessonMade(const std::string& group);
    void onTask(Task task, const CNotificationData* data);
    void watchLevel(Seen& seen, Account account, Task task);
    /// Starts what is seen of the account afresh when its progress is not the one seen so far.
    void forgetMovedProgress(Account account);
    void breakWith(std::string what);

    GameDriver* mGame = nullptr;
    bool mOffline = false;
    std::map<Account, Seen> mSeen;
    std::optional<std::string> mBroken;
};

} // namespace vespry
