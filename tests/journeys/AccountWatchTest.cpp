#include "journeys/AccountWatch.h"
#include "core/notification/CNotificationTask.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

constexpr double SETTLING_SECONDS = 1.5;
constexpr double LOADING_SECONDS = 60;
/// Every user of the social network has this many friends.
constexpr int FRIENDS = 12;

/// A game in the lobby, held to the watch from its start; the network is always well unless told otherwise.
class WatchedGame : public GameDriver {
public:
    explicit WatchedGame(
        LobbyWalk::Account account = LobbyWalk::Account::GUEST,
        AccountWatch::CalmFor calmFor = [] { return std::numeric_limits<double>::infinity(); })
        : GameDriver(LobbyWalk::skippingGreetings({})), watch(std::move(calmFor)) {
        watch.attach(*this);
        stepped.connect(lifetime(), [this](double seconds) { watch.advance(seconds, false); });
        messageCenter().sending.connect(lifetime(), [this](Task task, const CNotificationData*) {
            if (task == SERVER_LOG_IN && mAtTheNewLogin)
                std::exchange(mAtTheNewLogin, nullptr)();
        });
        LobbyWalk::logIn(*this, account);
        wait(SETTLING_SECONDS);
    }

    /// Connect or Disconnect, through the preferences as a player does it; `meanwhile` runs once the new login has
    /// begun.
    void changeAccount(std::function<void()> meanwhile = [] {}) {
        mAtTheNewLogin = std::move(meanwhile);
        LobbyWalk::changeAccount(*this);
    }

    std::string differencesAtRest() { return watch.differencesAtRest(*this); }

    AccountWatch watch;

private:
    std::function<void()> mAtTheNewLogin;
};

// A Connect and a Disconnect in good weather keep what the player is shown of each account.
TEST(AccountWatch, FindsNothingOnChangesOfAccountThatKeepEverything) {
    WatchedGame game;
    EXPECT_EQ(game.differencesAtRest(), "");
    for (const char* change : {"Connect", "Disconnect"}) {
        SCOPED_TRACE(change);
        game.changeAccount();
        EXPECT_EQ(game.watch.takeBroken(), std::nullopt);
        EXPECT_EQ(game.differencesAtRest(), "");
    }
}

// The watch tells each rule broken at rest. The game keeps them on these roads, so each row breaks its rule by hand:
// the server changes behind the game's back, or an answer of another account comes in, as a late one did.
TEST(AccountWatch, TellsWhatThePlayerIsShownThatIsNotTheAccounts) {
    const ValueMap someFriends{{"confirmed", ValueList{ValueMap{{"platformId", "elsie"}, {"name", "Elsie"}}}}};
    const struct {
        const char* rule;
        LobbyWalk::Account account;
        std::function<void(GameDriver&)> breakIt;
        const char* told;
    } breaks[] = {
        {"the switches", LobbyWalk::Account::GUEST,
         [](GameDriver& game) { game.controls().editPlayer([](server::Player& player) { player.fx = false; }); },
         "the player has the sound on and the server off"},
        {"the tutorial", LobbyWalk::Account::GUEST,
         [](GameDriver& game) {
             game.controls().editPlayer([](server::Player& player) { player.tutorialCompleted = false; });
         },
         "the player has finished the tutorial and the server has not"},
        {"friends of another account", LobbyWalk::Account::GUEST,
         [&](GameDriver& game) {
             game.send(SERVER_FRIENDS_RECEIVED, {{"data", someFriends}});
         },
         "the friends elsie, whom the account has not, of its 0"},
        {"a count of friends that are not shown", LobbyWalk::Account::SOCIAL,
         [](GameDriver& game) {
             ASSERT_TRUE(game.waitUntil([] { return PersistenceFacade::getInstance().getFriendsCount() == FRIENDS; },
                                        LOADING_SECONDS));
             game.send(SERVER_FRIENDS_RECEIVED, {{"data", ValueMap{}}});
         },
         "the game counts 0 friends and shows 12"},
    };
    for (const auto& each : breaks) {
        SCOPED_TRACE(each.rule);
        WatchedGame game(each.account);
        ASSERT_EQ(game.differencesAtRest(), "");
        each.breakIt(game);
        game.wait(SETTLING_SECONDS);
        EXPECT_THAT(game.differencesAtRest(), testing::HasSubstr(each.told));
    }
}

// Coins that the old account's player holds, and that never reached the server, are told at the new login, unless a
// storm had a hand in the change. The game sends all it holds on this road, so the coins are added by hand, once the
// new login has begun.
TEST(AccountWatch, TellsWhatAnAccountHeldThatDidNotReachTheServerAtAChangeInGoodWeather) {
    for (const double calm : {std::numeric_limits<double>::infinity(), 0.0}) {
        SCOPED_TRACE(calm > 0 ? "good weather" : "a storm");
        WatchedGame game(LobbyWalk::Account::GUEST, [calm] { return calm; });
        const std::string account = game.player().getID();
        ProfilePlayer& player = game.player();
        game.changeAccount([&] { player.setCoins(player.getCoins() + 1000); });
        const auto broken = game.watch.takeBroken();
        if (calm > 0) {
            EXPECT_THAT(broken, testing::Optional(testing::HasSubstr("at the Connect from account " + account)));
            EXPECT_THAT(broken, testing::Optional(testing::HasSubstr("the player had")));
        } else {
            EXPECT_EQ(broken, std::nullopt);
        }
    }
}

// A switch flipped once the old session has logged out has no session to go to, and is not held against it; coins
// that the old account's player gains then still are. Neither reaches the server: the player is changed by hand.
TEST(AccountWatch, HoldsTheOldAccountToItsSwitchesAsTheyStoodAtTheLogout) {
    const struct {
        const char* held;
        std::function<void(ProfilePlayer&)> change;
        bool told;
    } rows[] = {
        {"the sound switched off",
         [](ProfilePlayer& player) { player.setFlag(Profile::PREFERENCES_FLAG_SOUND_FX, false); }, false},
        {"the music switched off",
         [](ProfilePlayer& player) { player.setFlag(Profile::PREFERENCES_FLAG_MUSIC, false); }, false},
        {"coins won", [](ProfilePlayer& player) { player.setCoins(player.getCoins() + 1000); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.held);
        WatchedGame game;
        ProfilePlayer& player = game.player();
        game.changeAccount([&] { row.change(player); });
        EXPECT_EQ(game.watch.takeBroken().has_value(), row.told);
    }
}

} // namespace
} // namespace vespry
