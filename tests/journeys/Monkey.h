#pragma once

#include "base/Geometry.h"
#include "base/Random.h"
#include "journeys/MonkeyWatch.h"
#include "journeys/Weather.h"
#include "support/TempDirectory.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vespry {

class AccountTroubles;
class CPopup;
class DisplayObject;
class StoreLedger;
class GameDriver;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    /// Of the game's time.
    double minutes = 1;
    /// New players start in the tutorial unless this is set.
    bool skipIntroductions = false;
    /// Stops before that step, leaving the game as it is for a closer look; 0 plays to the end.
    int stopBeforeStep = 0;
    /// A free scratch card waits at every start, and the monkey rubs the cards it finds and presses Back more often.
    bool scratchCards = false;
    /// The monkey goes to the shop and buys far more often, in any weather, and kills the game, reloads and presses
    /// Back more often, so that every stage of a purchase meets them; and replies lost after the server did the work,
    /// and profile reads, meet the purchases' verification; the profile is also read now and then in the middle of
    /// play.
    bool shop = false;
    /// "Still there?" comes after a short while, and the monkey often leaves the game alone for longer than that,
    /// wherever it is: in a dialog, in the store, behind a lock, on a loading screen, in the tutorial.
    bool idle = false;
    /// The monkey changes account often, by Connect and Disconnect in the preferences, to social accounts that the
    /// device knows, that are new, or that another device opened and never played, while the network is slow now and
    /// then and the replies to the logins are lost or late (`AccountTroubles`).
    bool accounts = false;
    /// With the accounts mix: a friends list that has just gone now and then comes late past a change of account, and
    /// the account logged in by then turns to its social popups and leaves their dialogs open a while, so that the old
    /// answer meets the new account's requests (`AccountTroubles`, `SocialLockWatch`).
    bool socialRequests = false;
    /// The game plays without a server, from its local files, and is held to the rules that need none
    /// (`OfflineWatch`): no weather, no luck forced on the server, and the out-of-sync popup's Reload asked for now
    /// and then.
    bool offline = false;
    /// Of the window, in pixels, when given; the layout follows its shape.
    int width = 0;
    int height = 0;
};

/// What a monkey reports: the seed, the step and the broken rule, and how to play it again.
class MonkeyFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the whole game at random against its own server in a bad network: taps, drags and held presses all over
/// the screen, but mostly on what can be touched and has a name, Back, minimising, and starting the game again. It
/// holds the game to seven rules as it goes: nothing escapes, no screen stays locked, paused or loading long once the
/// network is well, no popup stops halfway and the lobby never leaves a bare screen, free spins are announced and bet
/// what won them (`FreeSpinWatch`), the tutorial never goes back and once-only popups come once (`ProgressWatch`),
/// and at rest the player's coins, experience and power-ups are those of the server, and every purchase paid at the
/// store is finished there and credited once (`StoreLedger`), and what the player is shown of an account, and what
/// an account held when the player left it, is the server's (`AccountWatch`), and the social lock of an account is
/// lifted by no late answer of another (`SocialLockWatch`). The troubles of the shop and accounts mixes are watches
/// too (`ShopTroubles`, `AccountTroubles`).
///
///     Monkey monkey({.seed = 7, .minutes = 2});
///     monkey.play();  // throws a MonkeyFailure
///
/// One seed gives one run, step for step: the trace of two runs is the same.
class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options);
    ~Monkey();

    void play();

    /// A line for every action, change of weather and check, oldest first.
    const std::vector<std::string>& trace() const { return mTrace; }
    GameDriver& game() const { return *mGame; }
    double playedMinutes() const { return mPlayedSeconds / 60; }
    int restarts() const { return mRestarts; }
    int restChecks() const { return mRestChecks; }

private:
    /// How often each kind of action comes, against the others.
    using Weights = std::array<int, 12>;

    /// The rules and troubles of files of their own that this mix plays with.
    void addWatches();
    void startGame();
    void watchFrame(double seconds);
    /// Writes down the coins of both sides whenever either changes.
    void noteBalances();
    void act();
    /// Makes the coming spin win something that leads on: a bonus game, free spins, a big win.
    void forceLuck();
    void tapSomethingNamed();
    /// A tap on that object as a step of a mix, told in the trace under the mix's name.
    void tapAsStepOf(std::string_view mix, const DisplayObject& target);
    /// One of those found that `fits`, drawn at random; null for none, when nothing is drawn.
    const DisplayObject* drawAmong(const std::vector<const DisplayObject*>& found,
                                   const std::function<bool(const DisplayObject&)>& fits);
    void tapAnywhere();
    void dragFromSomethingNamed();
    void holdSomethingNamed();
    void scratchACard();
    /// The next step of a purchase: open the shop, pick a tab or a product, answer the store.
    void shopSomething();
    /// The next step of a change of account: to the lobby, its preferences, Connect or Disconnect, the confirmation
    /// and the social network's dialog; in the preferences, a switch now and then.
    void changeAccount();
    /// The next step of a request in the social popups: to the popup, a tab, a request; a dialog of the social network
    /// is left open a while.
    void askTheSocialPopups();
    void minimizeForAWhile();
    /// Leaves the game alone past the time after which it asks "Still there?".
    void idlePastTheInterval();
    /// Each time the game sets its inactivity timer, sets it again to the idle mix's short interval.
    void shortenTheInactivityInterval();
    void answerAlert();
    void restartGame(std::string_view why);
    void checkAtRest();
    /// Counts the calm time in which the screen stays locked, paused or loading, in total from when it came: the
    /// weather, an alert of the system, the monkey away or the game minimised only halt the count.
    void checkStuck(double seconds);
    /// A popup half open or half closed, or the lobby gone with no popup over it, for longer than any effect lasts.
    void checkScreen(double seconds);
    /// What differs from the rules once the game is at rest: the balances, the store's receipts and the watches'.
    std::string differencesAtRest();
    std::string balanceDifferences() const;
    bool isLocked() const;
    bool isLoading() const;
    bool isPaused() const;
    /// Behind a lock, on a loading screen or in a dialog of the social network or the store.
    bool isWaiting() const;

    /// What can be touched and has a name, topmost first.
    std::vector<const DisplayObject*> touchables() const;
    const DisplayObject* pickTouchable();
    Point anywhere();

    void record(std::string line);
    /// Runs the call; anything that escapes it, or a rule broken meanwhile, becomes a `MonkeyFailure`.
    template <class Call>
    void guarded(std::string_view what, const Call& call);
    [[noreturn]] void fail(std::string_view why) const;

    MonkeyOptions mOptions;
    Weights mWeights;
    SeededRandom mRandom;
    Weather mWeather;
    std::vector<std::unique_ptr<MonkeyWatch>> mWatches;
    /// Among the watches, for the count of purchases told at rest.
    const StoreLedger* mLedger = nullptr;
    /// Among the watches in the accounts mix, for the login form and the late replies.
    AccountTroubles* mAccountTroubles = nullptr;
    TempDirectory mData;
    std::unique_ptr<GameDriver> mGame;
    std::int64_t mWallMs;
    double mPlayedSeconds = 0;
    double mNextRestSeconds = 0;
    /// Of the calm in which the screen has been stuck, and where that began.
    double mStuckSeconds = 0;
    double mStuckSince = 0;
    int mStuckStep = 0;
    std::size_t mStuckTraceAt = 0;
    bool mStuck = false;
    double mScreenCheckSeconds = 0;
    double mMovingPopupSeconds = 0;
    /// The top popup and its state at the last look at the screen.
    std::pair<const CPopup*, int> mMovement;
    double mBareLobbySeconds = 0;
    bool mMinimized = false;
    /// Left alone past the interval: a dialog and its lock wait for the player then, and that is no fault.
    bool mAway = false;
    bool mResting = false;
    std::optional<std::string> mBroken;
    /// Of the game's tasks, those already looked at.
    std::size_t mTasksSeen = 0;
    std::string mBalances;
    int mStep = 0;
    int mRestarts = 0;
    int mRestChecks = 0;
    std::vector<std::string> mTrace;
};

} // namespace vespry
