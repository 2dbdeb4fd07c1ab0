/*
 * Drives the exchange of game messages from login to logout against scripted answers and a clock
 * that the tests move forward. A test builds its own NetworkRig, scripts answers by route, logs
 * in, sends actions through the facade and lets time run with step, wait or await. It then checks
 * the posted packets and the tasks announced to the game. Order matters: a login is a post to the
 * game route too, so answers scripted before logInAsGuest shape the login, and those set after it
 * meet the action packets. The first action packet of a session has pid 2, and its first action
 * has aid 1.
 */
#include "NetworkRig.h"
#include "base/Md5.h"
#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/net/game/ServerEcho.h"
#include "core/utils/PKStringUtils.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vespry {
namespace {

using Numbers = std::vector<int>;

// Keeps the order of the packet, so one comparison checks both which actions were sent and in what
// order.
Numbers actionIds(const Value& packet) {
    Numbers ids;
    for (const Value& action : packet["args"].list())
        ids.push_back(action["aid"].toInt());
    return ids;
}

/// Answers every post alike, and notes the nearest second at which it was made.
void answerPosts(NetworkRig& rig, const Verdict& verdict, Numbers& seconds) {
    // The start time is taken when the route is set, so second 0 is the moment of this call.
    // Adding 500 before the division rounds to the nearest second: 19,980 ms becomes 20,480 / 1000
    // = 20, where plain division would give 19. The verdict is copied, but the rig and the list
    // are held by reference and must live as long as posts can come.
    rig.routes["game"] = [&rig, &seconds, verdict, start = rig.clock().nowMs()](const HttpRequest&) {
        seconds.push_back(static_cast<int>((rig.clock().nowMs() - start + 500) / 1000));
        return verdict;
    };
}

TEST(GameProtocol, SignsEachPostWithTheNewestToken) {
    NetworkRig rig;
    // The login answer carries a session id and a token. The id must return as sid inside the next
    // packet, the token in the signature and in the neighbour request.
    rig.reply("game", gameReply("login", ValueMap{{"sid", 7}, {"res", ValueMap{{"status", "OK"}, {"token", "new"}}}}));
    ASSERT_TRUE(rig.logInAsGuest());
    rig.facade->sendGameMessage("spin", ValueMap{{"bet", "a&b é"}});
    rig.facade->requestNeighbours();
    rig.step();

    // The bet holds an ampersand and a letter outside ASCII, so a match shows that the packet is
    // signed as it stands, with neither of them escaped.
    const std::string packet =
        R"({"cmd":"actionList","data":{"args":[{"aid":1,"action":"spin","args":{"bet":"a&b é"}}],"pid":2,"sid":7}})";
    // The signed text joins name=value pairs in alphabetical order, from data to version, and then
    // adds the token and the salt without a separator. Any other order gives another digest.
    const std::string rest = "&flash_version=null&platform=android&platform_type=device&uid=42&version=46.17";
    EXPECT_EQ(rig.lastCall("game"), Value(ValueMap{{"uid", "42"},
                                                   {"data", packet},
                                                   {"platform", "android"},
                                                   {"platform_type", "device"},
                                                   {"version", "46.17"},
                                                   {"flash_version", "null"},
                                                   {"sig", md5Hex("data=" + packet + rest + "new" + rig.SALT)}}));
    EXPECT_EQ(rig.lastCall("api/social/getNeighbourInfo")["token"], "new");
}

TEST(GameProtocol, ScramblesPacketsBothWaysWhenAskedTo) {
    NetworkRig rig;
    // Must be set before the login, because the login packet is already scrambled and its answer
    // is read in the same way.
    flashVars().set("encrypted", true);
    const std::string reply = R"({"cmd":"login","data":{"res":{"status":"OK"}}})";
    // Only the inner data text is scrambled; the envelope around it stays plain JSON.
    rig.reply("game", json(ValueMap{{"service", "Command"}, {"data", PKStringUtils::simpleStringEncript(reply)}}));
    ASSERT_TRUE(rig.logInAsGuest());
    EXPECT_TRUE(PKStringUtils::simpleStringDecript(rig.lastCall("game")["data"].toText()).starts_with(R"({"cmd")"));
}

TEST(GameProtocol, KeepsTheRootTextOfTheStartParameters) {
    NetworkRig rig;
    // This start parameter has the same name as the data field of a game post, so a login that
    // wrote its packet into the start parameters would overwrite the root text.
    flashVars().set("data", "root");
    ASSERT_TRUE(rig.logInAsGuest());
    EXPECT_EQ(Config::getRoot(), "root");
}

TEST(GameProtocol, SendsFifteenActionsAPacketAndAnswersInOrder) {
    NetworkRig rig;
    // An action sent before the login is dropped, not kept for later: it takes no action number,
    // since the twenty counts end at 20, and it is missing from the expected answers.
    rig.facade->sendGameMessage("tooEarly", ValueMap{});
    ASSERT_TRUE(rig.logInAsGuest());
    ValueList expected;
    for (int i = 0; i < 20; ++i) {
        rig.facade->sendGameMessage("count", i);
        expected.emplace_back(ValueMap{{"cmd", "count"}, {"data", i}});
    }

    // The twenty actions split into 1 to 15 and 16 to 20. The rest follows about two seconds after
    // the first packet, so there is one packet at 1.9 s and a second by 2.1 s.
    rig.wait(1.9);
    ASSERT_EQ(rig.actionPackets().size(), 1U);
    rig.wait(0.2);
    ASSERT_EQ(rig.actionPackets().size(), 2U);
    EXPECT_EQ(actionIds(rig.actionPackets()[1]), (Numbers{16, 17, 18, 19, 20}));
    EXPECT_EQ(rig.actionPackets()[1]["pid"], 3);
    EXPECT_EQ(rig.tasks.payloads(SERVER_ON_RESPONSE), expected);
}

TEST(GameProtocol, KeepsOnePacketOnTheWayAndResendsItWithNewerActions) {
    NetworkRig rig;
    ASSERT_TRUE(rig.logInAsGuest());
    rig.reply("game", silence());
    rig.facade->sendGameMessage("spin", ValueMap{});
    rig.wait(1);
    rig.facade->sendGameMessage("jackpot", ValueMap{});
    // At 39 seconds the unanswered post still blocks the next one, although the jackpot has been
    // waiting since second 1.
    rig.wait(38);
    EXPECT_EQ(rig.actionPackets().size(), 1U);

    rig.routes["game"] = NetworkRig::answerPacket;
    rig.wait(2);
    ASSERT_EQ(rig.actionPackets().size(), 2U);
    // The resend gets a new packet number, 3 after 2, but the unanswered action keeps its number 1
    // and the newer one joins it as 2. Each is then answered once.
    EXPECT_EQ(actionIds(rig.actionPackets()[1]), (Numbers{1, 2}));
    EXPECT_EQ(rig.actionPackets()[1]["pid"], 3);
    EXPECT_EQ(rig.tasks.count(SERVER_ON_RESPONSE), 2);
}

TEST(GameProtocol, GivesUpAfterFourFailedPostsTwentySecondsApart) {
    // The second failure arrives 3000 ms late and must still give the same times, so the twenty
    // seconds run from post to post and not from the answer. The last two are well-formed replies
    // that do not fit an action packet: a result that is no list, and a login.
    const Verdict failures[] = {
        noConnection(),
        {HttpResponse::answer(500), 3000},
        json(ValueMap{{"service", "Other"}}),
        json(ValueList{}),
        gameReply("unheardOf", ValueMap{}),
        gameReply("actionList", ValueMap{{"pid", -1}, {"res", "done"}}),
        gameReply("login", ValueMap{{"res", ValueMap{{"status", "OK"}}}}),
    };
    for (const Verdict& failure : failures) {
        SCOPED_TRACE(&failure - failures);
        NetworkRig rig;
        ASSERT_TRUE(rig.logInAsGuest());
        Numbers seconds;
        // Set after the login, so the login post is not noted and the count starts with the
        // action.
        answerPosts(rig, failure, seconds);
        rig.facade->sendGameMessage("spin", ValueMap{});

        EXPECT_EQ(rig.await(SERVER_LOG_OUT_RESPONSE)["type"], Network::ERROR_LOGGED_OUT);
        EXPECT_EQ(seconds, (Numbers{0, 20, 40, 60}));
        const Value lastPacket = rig.actionPackets().back();
        // The four posts take the packet numbers 2, 3, 4 and 5, while the action keeps number 1 in
        // the last of them. The retry field has come down to 0 by then.
        EXPECT_EQ(lastPacket["pid"], 5);
        EXPECT_EQ(lastPacket["retry"], 0);
        EXPECT_EQ(actionIds(lastPacket), Numbers{1});
    }
}

TEST(GameProtocol, TriesALoginFourTimesUnlessItIsRefused) {
    // Uses EXPECT throughout because the lambda returns a value: GoogleTest's ASSERT macros
    // contain a plain return and would not compile here.
    const auto attempts = [](const Verdict& verdict, Network::Error error) {
        NetworkRig rig;
        Numbers seconds;
        answerPosts(rig, verdict, seconds);
        EXPECT_FALSE(rig.logInAsGuest());
        EXPECT_EQ(rig.tasks.last(SERVER_LOG_OUT_RESPONSE)["type"], error);
        return seconds;
    };
    // A failed login post is repeated every 5 seconds, not every 20 as an action packet is. A
    // refusal is a valid answer, so a single post ends the attempt.
    EXPECT_EQ(attempts(status(502), Network::ERROR_LOGGED_OUT), (Numbers{0, 5, 10, 15}));
    EXPECT_EQ(attempts(refusal(80), Network::ERROR_VERSION), Numbers{0});
}

TEST(GameProtocol, AnnouncesAForcedLogoutOnceAndStartsAfreshAfterIt) {
    struct Case {
        Verdict verdict;
        Network::Error error;
        int afterSeconds;
    };
    // The first three end the session at once; pid 9 does not match the packet number 2 that was
    // sent. The last two hold text that is not complete JSON: the session then ends after 120
    // seconds without a second post, unlike the failures that are retried every 20 seconds.
    const Case cases[] = {
        {refusal(80), Network::ERROR_VERSION, 0},
        {refusal(60), Network::ERROR_LOGGED_OUT, 0},
        {gameReply("actionList", ValueMap{{"pid", 9}, {"res", ValueList{}}}), Network::ERROR_LOGGED_OUT, 0},
        {status(200, "<html>"), Network::ERROR_LOGGED_OUT, 120},
        {json(ValueMap{{"service", "Command"}, {"data", "{\"cmd\""}}), Network::ERROR_LOGGED_OUT, 120},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        NetworkRig rig;
        ASSERT_TRUE(rig.logInAsGuest());
        rig.reply("game", each.verdict);
        const auto start = rig.clock().nowMs();
        rig.facade->sendGameMessage("spin", ValueMap{});
        rig.facade->sendGameMessage("jackpot", ValueMap{});

        EXPECT_EQ(rig.await(SERVER_LOG_OUT_RESPONSE)["type"], each.error);
        EXPECT_NEAR(static_cast<double>(rig.clock().nowMs() - start), each.afterSeconds * 1000, 100);
        // The session is over, so this action must neither be posted nor cause a second
        // announcement. Thirty seconds would be enough for a retry to show, as one comes after 20.
        rig.facade->sendGameMessage("dropped", ValueMap{});
        rig.wait(30);
        EXPECT_EQ(rig.tasks.count(SERVER_LOG_OUT_RESPONSE), 1);
        EXPECT_EQ(rig.actionPackets().size(), 1U);

        rig.routes["game"] = NetworkRig::answerPacket;
        ASSERT_TRUE(rig.logIn());
        rig.facade->sendGameMessage("zero", ValueMap{});
        EXPECT_EQ(rig.await(SERVER_ON_RESPONSE)["cmd"], "zero");
        // Numbering starts again with the new session, at packet 2 and action 1, so nothing sent
        // before the logout is carried over.
        EXPECT_EQ(rig.actionPackets().back()["pid"], 2);
        EXPECT_EQ(actionIds(rig.actionPackets().back()), Numbers{1});
    }
}

TEST(GameProtocol, AcceptsANegativePacketIdAndIgnoresSurplusResults) {
    NetworkRig rig;
    const LogCapture log;
    ASSERT_TRUE(rig.logInAsGuest());
    const Value result = ValueMap{{"action", "spin"}};
    // A pid of -1 is accepted when a proper result list comes with it. One action was asked for
    // and two results arrive: the first answers it, the second only leaves a line in the log.
    rig.reply("game", gameReply("actionList", ValueMap{{"pid", -1}, {"res", ValueList{result, result}}}));
    rig.facade->sendGameMessage("spin", ValueMap{});
    rig.wait(1);
    EXPECT_EQ(rig.tasks.count(SERVER_ON_RESPONSE), 1);
    EXPECT_TRUE(rig.facade->isLogged());
    EXPECT_TRUE(log.contains("no action asked for"));
}

TEST(GameProtocol, ChangesAccountWhileActionsKeepComing) {
    NetworkRig rig;
    ASSERT_TRUE(rig.logInAsGuest() && rig.connect("facebook"));
    // Logins are answered after 200 ms and action packets after 5000 ms, so an answer for the old
    // account is still on its way when the new login completes.
    rig.routes["game"] = [](const HttpRequest& post) {
        return Verdict{NetworkRig::answerPacket(post).response, packetOf(post)["cmd"] == "login" ? 200.0 : 5000.0};
    };
    Lifetime polling;
    rig.stepped.connect(polling, [&](double) { rig.facade->sendGameMessage("jackpot", ValueMap{}); });
    EXPECT_TRUE(rig.logIn());
    polling.end();

    // This wait ends between two answers. A packet posted as the login began is due within 4.8 s
    // from here, since the login took at least 0.2 s, while one posted by the new session is due
    // after 5 s at the earliest. A response counted now would be the old account's.
    rig.wait(4.9);
    EXPECT_EQ(rig.tasks.count(SERVER_ON_RESPONSE), 0) << "the old account's answer must not reach the game";
    EXPECT_EQ(rig.tasks.count(SERVER_LOG_OUT_RESPONSE), 0);
    EXPECT_EQ(rig.tasks.count(SERVER_LOG_OUT), 0) << "the new login goes on";
    EXPECT_GT(rig.tasks.count(SERVER_SESSION_REPLACED), 0) << "whoever waits for the old answers hears that they end";
}

// A session that a change of account is about to leave sends what waits behind a late answer as soon as that answer
// has come, all of it at once, and tells that it has settled only after every answer.
TEST(GameProtocol, ASessionBeingLeftSendsWhatItHoldsAtOnceAndTellsWhenItHasSettled) {
    constexpr double LATE_MS = 3000;
    constexpr int HELD = 20;
    NetworkRig rig;
    ASSERT_TRUE(rig.logInAsGuest());
    std::vector<std::int64_t> postedMs;
    // The route is replaced after the login, so the first noted time belongs to the uprofile
    // packet, and only that answer is late.
    rig.routes["game"] = [&](const HttpRequest& post) {
        postedMs.push_back(rig.clock().nowMs());
        return Verdict{NetworkRig::answerPacket(post).response, postedMs.size() == 1 ? LATE_MS : 0.0};
    };
    rig.facade->sendGameMessage("uprofile", ValueMap{});
    // Lets uprofile go out alone, so that the twenty actions after it have to wait behind its
    // answer.
    rig.step();
    for (int i = 0; i < HELD; ++i)
        rig.facade->sendGameMessage("count", i);
    EXPECT_FALSE(rig.facade->isSessionSettled());

    rig.center.send(SERVER_SESSION_DRAIN);
    EXPECT_TRUE(rig.await(SERVER_SESSION_DRAINED)["settled"].truthy());
    EXPECT_EQ(rig.tasks.count(SERVER_ON_RESPONSE), 1 + HELD);
    EXPECT_TRUE(rig.facade->isSessionSettled());
    ASSERT_EQ(rig.actionPackets().size(), 2U);
    // Twenty actions in one packet exceed the usual fifteen, so that limit does not hold for a
    // session being left. With it there would be a third packet.
    EXPECT_EQ(rig.actionPackets()[1]["args"].list().size(), static_cast<std::size_t>(HELD));
    EXPECT_LT(postedMs[1] - postedMs[0], LATE_MS + 100) << "the held actions waited for a quiet time";
}

// An answer that never comes holds the session being left as long as the network waits for any one answer.
TEST(GameProtocol, ASessionBeingLeftIsGivenUpOnWhenTheNetworkWouldGiveUpOnItsAnswer) {
    NetworkRig rig;
    ASSERT_TRUE(rig.logInAsGuest());
    rig.reply("game", silence());
    rig.facade->sendGameMessage("uprofile", ValueMap{});
    rig.step();
    // Held behind a post that gets no answer, so the drain can settle neither of the two.
    rig.facade->sendGameMessage("SetFlag", ValueMap{});

    const std::int64_t start = rig.clock().nowMs();
    rig.center.send(SERVER_SESSION_DRAIN);
    EXPECT_FALSE(rig.await(SERVER_SESSION_DRAINED)["settled"].truthy());
    // The 100 ms leave room for the step between the post and the drain request.
    EXPECT_NEAR(static_cast<double>(rig.clock().nowMs() - start), ServerEcho::TIME_OUT, 100);
    EXPECT_EQ(rig.tasks.count(SERVER_LOG_OUT), 0) << "the session is left to the login that replaces it";
}

} // namespace
} // namespace vespry
