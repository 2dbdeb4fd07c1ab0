#pragma once

#include "journeys/MonkeyWatch.h"
#include "server/Units.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace vespry {

class CNotificationData;
class GameDriver;
class ProfilePlayer;
struct Task;

/// What the player is shown of an account, held to what the server holds for it, from one start of the game to the
/// next. At rest, the player shown is the account's that is logged in, its music and sound switches and its tutorial's
/// end are the server's, and every friend shown is one of the account's, as many as the game counts.
///
/// And at each change of account that the player asks for, a Connect or a Disconnect: what the old account's player
/// shows once the new login has answered (coins, experience, power-ups, the tutorial's end and the switches) has
/// reached the server, in the progress that the old account held, wherever the server moved it. The rule holds for a
/// change that the weather left alone, from a while before the player asked until the new login answered, with no
/// purchase under way and no session ended by the game itself: what the network kept from the server then is lost
/// by right. The switches are held as they stood when the old session logged out: one flipped later, while the
/// game waits with no account, has no session to go to.
///
///     mWatches.push_back(std::make_unique<AccountWatch>([this] { return mWeather.calmFor(); }));
class AccountWatch final : public MonkeyWatch {
public:
    /// How long the network has been well, in seconds of the game's time.
    using CalmFor = std::function<double()>;

    explicit AccountWatch(CalmFor calmFor) : mCalmFor(std::move(calmFor)) {}

    void attach(GameDriver& game) override;
    void advance(double seconds, bool resting) override;
    std::optional<std::string> takeBroken() override { return std::exchange(mBroken, std::nullopt); }
    std::string differencesAtRest(GameDriver& game) override;

private:
    struct Switches {
        bool music;
        bool sound;
    };

    /// A change of account that the player asked for, until its login answers.
    struct Change {
        const char* way;
        double askedAt;
        server::AccountId account;
        /// When the server made the old account's progress, which tells where it has gone.
        std::int64_t progress;
        bool loggedOut = false;
        /// The old account's music and sound switches when its session logged out.
        std::optional<Switches> switchesAtLogout;
        /// The weather, a purchase or the game itself had a hand in it.
        bool excused = false;
    };

    void onTask(Task task, const CNotificationData* data);
    void beginChange(const char* way);
    /// Whether the network has been well since a while before the player asked, or since the game started.
    bool wasCalmSince(double askedAt) const;
    /// What the old account's player holds and the server does not.
    std::string heldDifferences(const Change& change, const ProfilePlayer& held);
    /// Among the accounts seen, the one that holds the progress now.
    std::optional<server::AccountId> holderOf(std::int64_t progress);

    CalmFor mCalmFor;
    GameDriver* mGame = nullptr;
    double mSeconds = 0;
    double mStartedAt = 0;
    std::optional<Change> mChange;
    std::set<server::AccountId> mAccounts;
    /// From the tutorial's end until a profile has been read: the server books the lessons' spins then, which the
    /// player has not been shown yet.
    bool mLessonsToBook = false;
    /// The player finished the tutorial in the session that is logged in, and sent the server receipts of the store.
    bool mTutorialEnded = false;
    bool mReceiptsSent = false;
    std::optional<std::string> mBroken;
};

} // namespace vespry
