/*
 * Checks what the game tells its tracking service, and that a failing service does not disturb
 * play. Events are sent as TRACK tasks or arise from playing, and are read back from the simulated
 * server as lists of key and value pairs. The last test replaces the answers of chosen tracking
 * addresses and then plays a spin, whose coins must still agree with the server.
 */
#include "base/Json.h"
#include "base/Numbers.h"
#include "core/notification/CNotificationTask.h"
#include "core/tracking/PKMetricsConstants.h"
#include "quillon/Constants.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/LobbyWalk.h"
#include "support/game/MachineGame.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

using Event = Url::Variables;

// Gives the first value under the key, or nullopt when the key is absent, so that a missing
// parameter can be told from an empty one.
std::optional<std::string> valueOf(const Event& event, std::string_view key) {
    const auto pair = std::ranges::find(event, key, &Event::value_type::first);
    return pair == event.end() ? std::nullopt : std::optional(pair->second);
}

TEST(Tracking, EventsReachTheLocalServerSignedAndEachGroupReachesItsOwnCall) {
    // Three power-ups make the total more than zero; otherwise the balance check for them could
    // not be told from the "0" sent for other products.
    GameDriver game({.editPlayer = [](server::Player& player) { player.powerups = {{"powerup_05", 3}}; }});
    game.enterLobby();
    // Sends one event and returns the newest that the server holds. The label has signs with a
    // meaning in a query string, and a letter outside ASCII, so it arrives whole only if it is
    // encoded properly.
    const auto track = [&](const char* group, const char* event, const char* product = "coins") {
        const auto data = SlotsNotificationDataFactory::getTrackingNotificationObject();
        data->group = group;
        data->event = event;
        data->product = product;
        data->label = "a&b=c+d #ü";
        data->params().set("extra", "x");
        game.send(TRACK, data);
        game.step(2);
        return game.controls().trackedEvents().back();
    };

    const auto events = game.controls().trackedEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_THAT(events.front(), Contains(Pair("type", quillon::TYPE::APP_INSTALLED)));
    // The login's session start has a call of its own, which files it in the library's own group.
    EXPECT_THAT(events, Contains(testing::AllOf(Contains(Pair("group", quillon::GROUP::LEVEL)),
                                                Contains(Pair("type", quillon::TYPE::SESSION_STARTED)),
                                                Contains(Pair("user_action", quillon::LABEL::ON_CLIENT)))));

    // The economy call passes the currencies, and none of the sender's own parameters.
    const Event economy = track(PKMetricsConstants::GROUP_ECONOMY, "Spend=1&x");
    EXPECT_THAT(economy, Contains(Pair("type", "Spend=1&x")));
    EXPECT_THAT(economy, Contains(Pair("user_action", "a&b=c+d #ü")));
    EXPECT_THAT(economy, Contains(Pair("paid_currency_balance", numberToText(game.player().getCoins()))));
    EXPECT_EQ(valueOf(economy, "extra"), std::nullopt);
    // The game's own currency is the power-ups, and counts only where they are the product.
    EXPECT_THAT(economy, Contains(Pair("game_currency_balance", "0")));
    const Event powerups = track(PKMetricsConstants::GROUP_ECONOMY, "Spend", "powerup_05");
    EXPECT_THAT(powerups, Contains(Pair("game_currency_balance", std::to_string(game.player().getPowerupsTotal()))));
    EXPECT_GT(game.player().getPowerupsTotal(), 0);
    // The tutorial's group must not be taken for a level-up, which would drop its label.
    const Event tutorial = track(PKMetricsConstants::GROUP_LEVEL, PKMetricsConstants::EVENT_TUTORIAL);
    EXPECT_THAT(tutorial, Contains(Pair("user_action", "a&b=c+d #ü")));
    EXPECT_THAT(tutorial, Contains(Pair("extra", "x")));

    // The login names the player by the tracking id.
    const std::string player = valueOf(economy, "p_uid").value_or("");
    EXPECT_THAT(player, testing::MatchesRegex("[0-9a-f]{32}"));
    std::vector<std::string> loggedInAs;
    // Collects the id from each login command sent to the game server. ElementsAre then demands
    // exactly one login, under the same id that the events carry.
    for (const HttpRequest& request : game.network().requestsTo("/game")) {
        const Value command = Json::parse(valueOf(request.variables, "data").value_or("")).value_or(Value());
        if (command["cmd"] == Value("login"))
            loggedInAs.push_back(command["data"]["args"]["platformId"].toText());
    }
    EXPECT_THAT(loggedInAs, testing::ElementsAre(player));
}

// Each account's play is filed under its own id: the first account's of the run, and those that the player changes
// to and back.
TEST(Tracking, EachAccountsPlayIsFiledUnderItsOwnId) {
    constexpr int ACCOUNTS_PLAYED = 3;
    GameDriver game({.prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game, LobbyWalk::Account::SOCIAL);
    std::vector<std::string> accounts;
    for (int played = 0; played < ACCOUNTS_PLAYED; ++played) {
        if (played > 0)
            LobbyWalk::changeAccount(game);
        const std::string account = game.player().getID();
        accounts.push_back(account);
        // Marks where this account's events begin, since the list also holds those of the accounts
        // played earlier.
        const std::size_t before = game.controls().trackedEvents().size();
        game.enterMachine("000");
        MachineSeat seat(game);
        seat.pullLever();
        seat.waitForSpinEnd();
        game.goTo(SlotsFlow::STATE_MENU);
        // Events still on their way would otherwise arrive after the next account's mark and be
        // checked against the wrong id.
        ASSERT_TRUE(game.waitUntil([&] { return game.network().pending() == 0; }));

        const auto events = game.controls().trackedEvents();
        // Without a new event the loop would check nothing and pass.
        ASSERT_GT(events.size(), before);
        for (auto event = events.begin() + static_cast<std::ptrdiff_t>(before); event != events.end(); ++event)
            EXPECT_EQ(valueOf(*event, "app_uid"), account) << valueOf(*event, "type").value_or("");
    }
    EXPECT_NE(accounts.front(), accounts[1]);
    // The three rounds are the social account, the guest and the social account again, so the
    // first and last ids agree and the middle one differs.
    EXPECT_EQ(accounts.front(), accounts.back());
}

/// How a tracking service may fail the game.
struct Fault {
    const char* name;
    /// Of the addresses that fail.
    const char* part;
    TestNetwork::Verdict verdict;
};

// GoogleTest finds this function by the argument's type and prints the name in its messages
// instead of the bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class TrackingFault : public testing::TestWithParam<Fault> {};

TEST_P(TrackingFault, LeavesPlayAsItIs) {
    const Fault& fault = GetParam();
    // The interceptor is set in prepare so that it also meets the tracking calls made while the
    // game starts. A failing request is not forwarded, so the server never sees it.
    MachineGame game("000", {.prepare = [&](GameDriver& driver) {
                         TestNetwork& network = driver.network();
                         network.intercept([&](const HttpRequest& request) {
                             if (request.url.find(fault.part) != std::string::npos)
                                 return fault.verdict;
                             return TestNetwork::Verdict{network.forward(request)};
                         });
                     }});
    // Proves that the fault was met at all; if the address had changed, the rest would pass
    // without testing anything.
    ASSERT_THAT(game.network().requestsTo(fault.part), Not(IsEmpty()));

    const double coinsBefore = game.player().getCoins();
    const Value end = game.spin({.lines = server::ForcedSpin::ONE_LINE});
    game.wait(3);

    EXPECT_GT(end["income"].toNumber(0), 0);
    EXPECT_NE(game.player().getCoins(), coinsBefore);
    EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
    // No event may be filed, even where only the user or the time address fails and the other
    // tracking calls are still forwarded.
    EXPECT_THAT(game.controls().trackedEvents(), IsEmpty());
}

// Silent gives no answer, while the two Rubbish cases answer 200 with a page in place of the
// expected data, so a good status alone must not be enough. The names become part of the test
// names, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, TrackingFault,
    testing::Values(Fault{"Refused", "tracking/", {HttpResponse::failure("connection refused")}},
                    Fault{"Silent", "tracking/", {std::nullopt}},
                    Fault{"Broken", "tracking/", {HttpResponse::answer(500, "oops")}},
                    Fault{"KeyOfRubbish", "tracking/user/", {HttpResponse::answer(200, "<html>Welcome!</html>")}},
                    Fault{"TimeOfRubbish", "tracking/time/", {HttpResponse::answer(200, "<html>Welcome!</html>")}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vespry
