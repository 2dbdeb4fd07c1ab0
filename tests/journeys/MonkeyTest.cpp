#include "journeys/Monkey.h"
#include "base/Log.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <mutex>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {
namespace {

/// Keeps the game's last words for a failure, and only those: a long run logs a great deal.
class LastLog {
public:
    LastLog()
        : mFormerSink(Log::setSink([this](std::string_view line) {
              const std::lock_guard lock(mMutex);
              mLines.emplace_back(line);
              if (mLines.size() > KEPT)
                  mLines.pop_front();
          })) {}
    ~LastLog() { Log::setSink(mFormerSink); }

    std::string text() const {
        const std::lock_guard lock(mMutex);
        return fmt::format("{}", fmt::join(mLines, "\n"));
    }

private:
    static constexpr std::size_t KEPT = 40;

    mutable std::mutex mMutex;
    std::deque<std::string> mLines;
    Log::Sink mFormerSink;
};

/// Even seeds begin after the introductions, odd ones in the tutorial, so that one number says all of a run.
MonkeyOptions optionsOf(std::uint64_t seed, double minutes, bool scratchCards = false, bool shop = false) {
    return {.seed = seed,
            .minutes = minutes,
            .skipIntroductions = seed % 2 == 0,
            .scratchCards = scratchCards,
            .shop = shop};
}

/// Each mix by the variable that turns it on; any of them play together.
const std::array<std::pair<const char*, bool MonkeyOptions::*>, 6> MIXES = {{
    {"VESPRY_MONKEY_SCRATCH", &MonkeyOptions::scratchCards},
    {"VESPRY_MONKEY_SHOP", &MonkeyOptions::shop},
    {"VESPRY_MONKEY_IDLE", &MonkeyOptions::idle},
    {"VESPRY_MONKEY_OFFLINE", &MonkeyOptions::offline},
    {"VESPRY_MONKEY_ACCOUNTS", &MonkeyOptions::accounts},
    {"VESPRY_MONKEY_SOCIAL", &MonkeyOptions::socialRequests},
}};

double numberOf(const char* variable, double otherwise) {
    const char* text = std::getenv(variable);
    return text && *text ? std::stod(text) : otherwise;
}

/// Whether the trace has a line of that action.
bool did(const std::vector<std::string>& trace, std::string_view action) {
    return std::ranges::any_of(trace, [action](const std::string& line) { return line.find(action) != line.npos; });
}

/// Gives the trace.
std::vector<std::string> playAndReport(const MonkeyOptions& options) {
    const LastLog log;
    Monkey monkey(options);
    try {
        monkey.play();
    } catch (const MonkeyFailure& failure) {
        ADD_FAILURE() << failure.what() << "\nThe game's last words:\n" << log.text();
    }
    if (std::getenv("VESPRY_MONKEY_TRACE"))
        fmt::print("{}\n", fmt::join(monkey.trace(), "\n"));
    fmt::print("Seed {}: {:.1f} game minutes, {} restarts, {} checks at rest\n", options.seed, monkey.playedMinutes(),
               monkey.restarts(), monkey.restChecks());
    return monkey.trace();
}

// VESPRY_MONKEY_SEED picks the first seed, VESPRY_MONKEY_SEEDS how many follow it and VESPRY_MONKEY_MINUTES how long
// each plays, for the long runs; VESPRY_MONKEY_SCRATCH=1 deals a free scratch card at every start and has it rubbed
// and left often; VESPRY_MONKEY_SHOP=1 has it buy in the shop often, and kill, reload and go back at every step of a
// purchase; VESPRY_MONKEY_IDLE=1 has the game ask "Still there?" after a short while and it left alone past that
// often, wherever it is; VESPRY_MONKEY_OFFLINE=1 has it play without a server; VESPRY_MONKEY_ACCOUNTS=1 has it change
// account often, to social accounts of every kind, while replies come late, and VESPRY_MONKEY_SOCIAL=1 beside it has an
// old account's friends list come late into the new account's social popups; the mixes play together in any number;
// VESPRY_MONKEY_WIDTH and VESPRY_MONKEY_HEIGHT size the window; VESPRY_MONKEY_TRACE prints what each did. Without them
// a few short seeds play.
TEST(Monkey, KeepsTheRulesWhateverItDoes) {
    const auto first = static_cast<std::uint64_t>(numberOf("VESPRY_MONKEY_SEED", 1));
    const auto seeds = static_cast<int>(numberOf("VESPRY_MONKEY_SEEDS", 3));
    const double minutes = numberOf("VESPRY_MONKEY_MINUTES", 1.5);
    for (std::uint64_t seed = first; seed < first + seeds && !HasFailure(); ++seed) {
        MonkeyOptions options = optionsOf(seed, minutes);
        for (const auto& [variable, on] : MIXES)
            options.*on = numberOf(variable, 0) != 0;
        options.width = static_cast<int>(numberOf("VESPRY_MONKEY_WIDTH", 0));
        options.height = static_cast<int>(numberOf("VESPRY_MONKEY_HEIGHT", 0));
        playAndReport(options);
    }
}

// In a window of another shape than the usual one, for good measure.
TEST(Monkey, KeepsTheRulesAmongScratchCards) {
    MonkeyOptions options = optionsOf(2, 1.5, true);
    options.width = 1024;
    options.height = 768;
    playAndReport(options);
}

TEST(Monkey, KeepsTheRulesInTheShop) {
    playAndReport(optionsOf(3, 1.5, false, true));
}

// Left alone past "Still there?" behind the lock of a social login, this seed once found the game paused beneath the
// lock for good.
TEST(Monkey, KeepsTheRulesWhenLeftIdle) {
    MonkeyOptions options = optionsOf(31010044, 2);
    options.idle = true;
    playAndReport(options);
}

// Every mix at once: each still does what it is for, the shop's purchases beside the scratch cards, the idling and the
// changes of account.
TEST(Monkey, KeepsTheRulesInEveryMixAtOnce) {
    MonkeyOptions options = optionsOf(174, 2);
    for (const auto& [variable, mix] : MIXES)
        options.*mix = true;
    // With a server, which deals the scratch cards, takes the purchases and keeps the accounts.
    options.offline = false;
    const std::vector<std::string> trace = playAndReport(options);
    EXPECT_TRUE(did(trace, "scratch row"));
    EXPECT_TRUE(did(trace, "shop: tap"));
    EXPECT_TRUE(did(trace, "idle past the interval"));
    EXPECT_TRUE(did(trace, "accounts: tap"));
}

// Connect and Disconnect in the preferences, to social accounts that another device opened and never played, one of
// which the server gives the guest's progress to, while replies come late and the logins' replies are lost.
TEST(Monkey, KeepsTheRulesAcrossChangesOfAccount) {
    MonkeyOptions options = optionsOf(26, 1.5);
    options.accounts = true;
    const std::vector<std::string> trace = playAndReport(options);
    EXPECT_TRUE(did(trace, "another device opened and never played"));
    EXPECT_TRUE(did(trace, "accounts: tap btn_fb_connect"));
}

/// A seed of the accounts mix and how long it plays.
struct AccountsSeed {
    std::uint64_t seed;
    double minutes;
};

void playWithTheAccountsMix(std::span<const AccountsSeed> seeds) {
    for (const auto& [seed, minutes] : seeds) {
        MonkeyOptions options = optionsOf(seed, minutes);
        options.accounts = true;
        playAndReport(options);
    }
}

// These seeds found the game reading an account that the server made anew, or whose progress it moved, into the
// player that the device kept for that id.
TEST(Monkey, KeepsNothingOfAnotherPlayerAcrossChangesOfAccount) {
    const AccountsSeed seeds[] = {
        // A guest's progress went to a social account that another device had opened. At the Disconnect the player
        // kept for the guest's account, which the server had made anew, showed the tutorial done where it had none.
        {5076, 6},
        // A social account seen before and never played received a guest's progress at a Connect, and its player,
        // kept at level 1, celebrated level 2, which the guest had passed and celebrated.
        {5031, 3},
    };
    playWithTheAccountsMix(seeds);
}

// These seeds found the friends list that one account asked for shown in the lobby of the other.
TEST(Monkey, ShowsEachAccountItsOwnFriends) {
    const AccountsSeed seeds[] = {
        // The guest's friends list came late, after a Connect, and set the social account's count of friends to 0
        // while its list held all twelve.
        {5122, 6},
        // The social account's friends list came late, after a Disconnect, and the guest was shown them.
        {5010, 10},
    };
    playWithTheAccountsMix(seeds);
}

// These seeds found a change of account dropping what the old session had not sent yet.
TEST(Monkey, SendsWhatTheOldSessionHeldBeforeAChangeOfAccount) {
    const AccountsSeed seeds[] = {
        // The music switched off just before a Disconnect.
        {5022, 1},
        // The sound switched off behind a late reply, just before a Connect that moved the guest's progress to a
        // social account that another device had opened: it went without the switch.
        {5136, 1.5},
        // The lobby's bonus, collected ten seconds before a Connect.
        {5123, 4},
    };
    playWithTheAccountsMix(seeds);
}

// A Disconnect whose new login lost its reply left the game with no account for half a minute, and the sound was
// switched on meanwhile, when no session could send it: the monkey once held the old account to that switch.
TEST(Monkey, HoldsTheOldAccountOnlyToWhatItsSessionCouldSend) {
    const AccountsSeed seeds[] = {{9600004, 9}};
    playWithTheAccountsMix(seeds);
}

// A storm swallowed a jackpot's reply just before the tutorial ended, and the tutorial's end waited behind it until the
// game gave the session up. After the Reload the device knew the tutorial done, and the server had never heard of it.
TEST(Monkey, TellsTheServerOfTheTutorialsEndThatAForcedLogoutCutOff) {
    const AccountsSeed seeds[] = {{9600231, 11}};
    playWithTheAccountsMix(seeds);
}

// The server went down as a new account's tutorial ended, and the game logged in again to that account: the server
// never heard of the end, and a Disconnect later found the account's tutorial not done where its player had it done.
TEST(Monkey, TellsTheServerOfTheTutorialsEndAtTheLoginAfterAnOutage) {
    const AccountsSeed seeds[] = {{20600051, 11}};
    playWithTheAccountsMix(seeds);
}

// A Connect that found no account logged the player out while the session held the tutorial's end behind a late reply.
// The session sent it afterwards, and a profile that the server had reckoned before it came first: the monkey once took
// the level that the booked lessons passed, which came with the profile after, for a level passed unannounced.
TEST(Monkey, WaitsForTheProfileReckonedAfterTheLessonsWereBooked) {
    MonkeyOptions options = optionsOf(35500015, 4, false, true);
    options.accounts = true;
    playAndReport(options);
}

// A storm cut two of the game's replies in half, a jackpot's under the lobby being rebuilt and then the new login's:
// the game rightly waited out each no-reply time-out, which the monkey once took for a lock that would not lift.
TEST(Monkey, WaitsOutTheRepliesThatTheGameCouldNotRead) {
    playAndReport(optionsOf(165000573, 5));
}

// The social account's player finished its lessons and went over to the device's own account in a storm; that
// account's profile, read in place before its lobby was built, made the player the device account's, and the social
// account came back with its lessons to do again.
TEST(Monkey, KeepsEachAccountsPlayerAcrossChangesOfAccount) {
    playAndReport(optionsOf(190000257, 12.5));
}

// A login over the session while a receipt was verified, whose session began only after a Reload: the profile asked
// again then paid the order, and the purchase, hearing nothing of it, kept the lock until its poll ran out, and left
// the receipt unfinished.
TEST(Monkey, EndsAPurchaseThatAProfileAskedAgainPaid) {
    playAndReport(optionsOf(201000487, 11, false, true));
}

// The friends list that the guest's lobby asked for after a Disconnect came 18 s late, after a Connect to an account
// that another device had opened: that account had meanwhile accepted a gift in its inbox and begun to send one, and
// the guest's answer lifted the lock of the gift's dialog, which was still open.
TEST(Monkey, LeavesTheSocialLockOfTheNewAccountToItsOwnRequests) {
    MonkeyOptions options = optionsOf(40000011, 4.5);
    options.accounts = options.socialRequests = true;
    const std::vector<std::string> trace = playAndReport(options);
    // It still walks the road that found the fault.
    EXPECT_TRUE(did(trace, "the friends list just asked for will be"));
    EXPECT_TRUE(did(trace, "social: tap"));
}

// Without a server, this seed once found the out-of-sync popup's Reload building the player anew from the local
// start file, which took back the coins won and bought.
TEST(Monkey, KeepsTheRulesOffline) {
    MonkeyOptions options = optionsOf(54000002, 2.5);
    options.offline = true;
    playAndReport(options);
}

TEST(Monkey, OneSeedGivesOneRun) {
    const LastLog quiet;
    std::vector<std::string> traces[2];
    for (auto& trace : traces) {
        Monkey monkey(optionsOf(4, 0.75));
        monkey.play();
        trace = monkey.trace();
    }
    EXPECT_GT(traces[0].size(), 20u);
    EXPECT_EQ(traces[0], traces[1]);
}

} // namespace
} // namespace vespry
