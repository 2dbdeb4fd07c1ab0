/*
 * Talks to the server's game route as the client does and checks what the protocol promises when
 * posts are repeated, changed, malformed, too large or lost. packet() numbers a list of actions
 * from the id it is given, send() signs and posts it, and resultsOf() takes the results out of the
 * answering envelope. What really happened is read past the protocol, through player() and
 * controls(). The ids carry most of the tests: by them the server knows a repeated action from a
 * new one.
 */
#include "ServerFixture.h"
#include "base/Json.h"

#include <fmt/format.h>

#include <future>

namespace vespry::server {
namespace {

using ProtocolTest = ServerFixture;

// An answer without a numeric code gives -1, so a comparison fails where the conversion would have
// gone wrong.
int codeIn(const Value& envelope) {
    return envelope["response_code"].isNumber() ? envelope["response_code"].toInt() : -1;
}

TEST_F(ProtocolTest, AnswersEachActionInOrderAndEchoesThePacketId) {
    EXPECT_FALSE(client.loginResult["aBillingPKey"].toText().empty());
    client.nextPacket = 7;
    const Value envelope = client.send(client.packet(
        {{"PendingTransaction"}, {"uprofile"}, {"zero"}, {"AddGift"}, {"spin", spinArgs()}, {"jackpot"}}, 1));

    EXPECT_EQ(envelope["service"], "Command");
    // The envelope's data is itself JSON in a text, so it is parsed a second time.
    const Value packet = *Json::parse(envelope["data"].toText());
    EXPECT_EQ(packet["cmd"], "actionList");
    EXPECT_EQ(packet["data"]["pid"], 7);
    std::string names;
    for (const Value& entry : packet["data"]["res"].list())
        names += entry["action"].toText() + " ";
    EXPECT_EQ(names, "PendingTransaction uprofile zero AddGift spin jackpot ");
    const ValueList results = ProtocolClient::resultsOf(envelope);
    EXPECT_FALSE(results[0].has("coins"));
    EXPECT_EQ(results[1]["coins"], rules.settings.initialCoins);
    EXPECT_TRUE(player().powerups.contains(results[2]["powup"].toText()));
    EXPECT_EQ(results[4]["xp"], 200);
}

TEST_F(ProtocolTest, ResentActionsGetTheirStoredResultsAlsoAfterARestart) {
    const ProtocolClient::Action spin{"spin", spinArgs()};
    // The two spins get the ids 1 and 2.
    const std::string first = client.packet({spin, spin}, 1);
    const ValueList original = ProtocolClient::resultsOf(client.send(first));
    start();

    // The ids 1 and 2 are answered from the store, which has outlived the restart; only the third
    // spin runs.
    const ValueList resent = ProtocolClient::resultsOf(client.send(client.packet({spin, spin, spin}, 1)));
    ASSERT_EQ(resent.size(), 3u);
    EXPECT_EQ(ValueList(resent.begin(), resent.begin() + 2), original);
    // The post that had timed out arrives last of all.
    EXPECT_EQ(ProtocolClient::resultsOf(client.send(first)), original);
    // Seven spins were posted, 2 + 3 + 2, but three ids were used.
    EXPECT_EQ(player().totalSpins, 3);
}

TEST_F(ProtocolTest, TheLongestResendIsStillStoredAndOlderActionsNeverRunAgain) {
    const std::vector<ProtocolClient::Action> feeds(60, {"AddFeed", ValueMap{{"feedSku", "bigWin"}}});
    // Four packets of 60 actions take up the ids 1 to 240 without a gap. Each is posted twice, and
    // the second post must bring the stored results of all 60.
    for (const int firstId : {1, 61, 121, 181}) {
        const ValueList results = ProtocolClient::resultsOf(client.send(client.packet(feeds, firstId)));
        EXPECT_EQ(ProtocolClient::resultsOf(client.send(client.packet(feeds, firstId))), results);
    }
    // These ids have left the store by now. They are refused, as running them again would book
    // them twice.
    EXPECT_EQ(codeIn(client.send(client.packet(feeds, 1))), 60);
    EXPECT_EQ(player().feedsPosted, 240);
}

TEST_F(ProtocolTest, OnePacketPostedManyTimesAtOnceRunsOnce) {
    const std::string packet = client.packet({{"spin", spinArgs()}}, 1);
    std::vector<std::future<Value>> replies;
    // std::launch::async gives each post a thread of its own; a deferred one would not start
    // before get(), and the posts would come one after another.
    for (int i = 0; i < 8; ++i)
        replies.push_back(std::async(std::launch::async, [&] { return client.send(packet); }));
    // The ninth post, which may arrive before, between or after the others. Whichever comes first
    // runs the spin, and the rest must get its answer.
    const Value expected = client.send(packet);
    for (auto& reply : replies)
        EXPECT_EQ(reply.get(), expected);
    EXPECT_EQ(player().totalSpins, 1);
}

TEST_F(ProtocolTest, ASessionEndsOnlyWhenALaterOneActs) {
    ProtocolClient later = client;
    later.logIn();
    // The login alone does not end the earlier session; the first action of the later one does.
    EXPECT_EQ(client.codeOf("zero"), 0);
    later.act("zero");
    expectRefused(ErrorCode::SESSION_ERROR, "spin", spinArgs());

    ProtocolClient stranger = client;
    stranger.join(stranger.newDevice());
    // A session belongs to its account: the number is a live one, but not for this player.
    stranger.session = later.session;
    EXPECT_EQ(stranger.codeOf("zero"), 60);
}

TEST_F(ProtocolTest, ARefusedActionUndoesItsWholePacket) {
    const Coins jackpot = controls().jackpot("000");
    const Player before = player();
    // The spin is sound and comes first; the unknown action after it gets code 5 and takes the
    // spin back with it, along with what it added to the jackpot and to the list of actions.
    EXPECT_EQ(codeIn(client.send(client.packet({{"spin", spinArgs()}, {"giveMeCoins"}}, 1))), 5);
    EXPECT_EQ(player(), before);
    EXPECT_EQ(controls().jackpot("000"), jackpot);
    EXPECT_TRUE(controls().actions().empty());
    EXPECT_TRUE(client.act("zero").has("powup"));
}

TEST_F(ProtocolTest, ChecksEverySignedField) {
    const auto form = client.signedForm(client.packet({{"spin", spinArgs()}}, 1));
    // Each field is altered once and left out once, on a fresh copy of the form, so that one fault
    // at a time is seen. An altered field breaks the signature, code 3, except the version, which
    // has code 80. A missing one gives 4.
    for (std::size_t index = 0; index < form.size(); ++index) {
        auto changed = form;
        changed[index].second += "1";
        EXPECT_EQ(codeIn(client.post("game", Url::writeQuery(changed)).json()), form[index].first == "version" ? 80 : 3)
            << form[index].first;
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(index));
        EXPECT_EQ(codeIn(client.post("game", Url::writeQuery(changed)).json()), 4) << form[index].first;
    }
    // A pointer to member picks the token first and then the salt. One flipped bit in a copy is
    // enough for the signature to fail.
    for (std::string ProtocolClient::*secret : {&ProtocolClient::token, &ProtocolClient::salt}) {
        ProtocolClient forger = client;
        (forger.*secret).back() ^= 1;
        EXPECT_EQ(forger.codeOf("spin", spinArgs()), 3);
    }
    EXPECT_EQ(player().totalSpins, 0);
}

TEST_F(ProtocolTest, MalformedPacketsGetAnErrorCodeAndTheServerGoesOn) {
    // Wraps a list in a packet with the right session, so that the list is the one thing wrong
    // with it.
    const auto actions = [&](std::string_view list) {
        return fmt::format(R"({{"cmd":"actionList","data":{{"sid":{},"pid":2,"args":{}}}}})", client.session, list);
    };
    // Code 4 stands for what cannot be read, 5 for an unknown command and 60 for an id out of
    // turn: the next one due is 1, so both 0 and 2 are refused. The nested brackets try the
    // parser's depth, and 65 actions are too many, although 60 are taken elsewhere.
    const std::vector<std::pair<std::string, int>> cases{
        {"", 4},
        {"[1,", 4},
        {"\xff\xfe", 4},
        {std::string(10'000, '[') + std::string(10'000, ']'), 4},
        {R"({"cmd":7})", 4},
        {R"({"cmd":"shutdown"})", 5},
        {R"({"cmd":"actionList"})", 4},
        {R"({"cmd":"actionList","data":{"sid":1e300,"pid":2,"args":[]}})", 4},
        {actions("{}"), 4},
        {actions("[null]"), 4},
        {actions(R"([{"aid":"1","action":"zero"}])"), 4},
        {actions(R"([{"aid":1,"action":["zero"]}])"), 4},
        {actions(R"([{"aid":1,"action":"spin","args":[]}])"), 4},
        {actions(R"([{"aid":0,"action":"zero"}])"), 60},
        {actions(R"([{"aid":2,"action":"zero"}])"), 60},
        {client.packet(std::vector<ProtocolClient::Action>(65, {"zero"}), 1), 4},
    };
    const Player before = player();
    for (const auto& [data, code] : cases)
        EXPECT_EQ(codeIn(client.send(data)), code) << data.substr(0, 100);
    EXPECT_EQ(player(), before);
    // None of the refusals has used up an id or ended the session.
    EXPECT_EQ(client.codeOf("zero"), 0);
}

TEST_F(ProtocolTest, HugeAndMisdirectedRequestsGetAnHttpError) {
    EXPECT_EQ(client.post("game", "data=" + std::string(200'000, 'x')).status, 413);
    EXPECT_EQ(client.get("whois", {{"platform", std::string(10'000, 'x')}}).status, 414);
    // The route exists but does not answer a GET, hence 405; "controls" is no route at all, hence
    // 404.
    EXPECT_EQ(client.get("game").status, 405);
    EXPECT_EQ(client.get("controls").status, 404);
    // A full resend is longer than the HTTP library would take by itself.
    const std::vector<ProtocolClient::Action> spins(60, {"spin", spinArgs(1)});
    EXPECT_EQ(ProtocolClient::resultsOf(client.send(client.packet(spins, 1))).size(), spins.size());
}

TEST_F(ProtocolTest, InjectedFaultsHitOnlyWhatTheyName) {
    struct Case {
        Fault::Kind kind;
        int code;
        int spinsRun;
    };
    // A code of -1 means that the client got no answer it could read. The last number tells
    // whether the spin ran all the same: a lost or garbled reply comes after the action, an HTTP
    // error in place of it. A repeated request still spins once.
    for (const auto [kind, code, spinsRun] : {Case{Fault::HTTP_ERROR, -1, 0},
                                              {Fault::PROTOCOL_ERROR, 80, 0},
                                              {Fault::LOST_REPLY, -1, 1},
                                              {Fault::GARBLED_REPLY, -1, 1},
                                              {Fault::REPEATED, 0, 1}}) {
        client.logIn();
        // The player is the same in each round, so the spins are counted as a difference.
        const auto before = player().totalSpins;
        // Where the row has no positive code, 503 is filled in.
        controls().addFault({.kind = kind, .route = "game", .action = "spin", .code = code > 0 ? code : 503});
        EXPECT_EQ(client.codeOf("zero"), 0);
        EXPECT_EQ(client.codeOf("spin", spinArgs()), code) << kind;
        EXPECT_EQ(player().totalSpins - before, spinsRun) << kind;
        // A fault strikes once, so the next spin goes through. It comes after the count above,
        // which it would raise.
        EXPECT_EQ(client.codeOf("spin", spinArgs()), 0) << kind;
    }
}

TEST_F(ProtocolTest, AHeldRequestRunsWhenTheFaultsAreCleared) {
    controls().addFault({.kind = Fault::HELD, .action = "spin"});
    // Needs a thread of its own, because act() does not return while the request is held.
    auto reply = std::async(std::launch::async, [&] { return client.act("spin", spinArgs()); });
    // The checks before clearFaults() must not leave the test early: the future's destructor waits
    // for its thread, and that waits for the fault to be cleared.
    EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    EXPECT_EQ(player().totalSpins, 0);
    controls().clearFaults();
    EXPECT_EQ(reply.get()["xp"], 200);
}

// Each action's arguments were kept, parsed, for the last thousand actions: a client could make the server hold a
// gigabyte with requests of the largest size allowed.
TEST_F(ProtocolTest, KeepsOfRecentActionsAFewMegabytesHoweverLargeTheirArguments) {
    constexpr int SPINS = 5;
    // Each zero takes five bytes of the form, as "0%2C" in the text of a list and its share of the rest.
    constexpr std::size_t ZEROS_A_READ = HttpServer::MAX_BODY_BYTES / 5;
    // Were they all kept, they would take twice as much as may be.
    constexpr std::size_t LARGE_READS = 2 * RecentActions::MAX_BYTES / (ZEROS_A_READ * sizeof(Value)) + 1;
    const ValueMap large{{"zeros", ValueList(ZEROS_A_READ, 0)}};
    for (std::size_t read = 0; read < LARGE_READS; ++read)
        client.act("uprofile", large);
    ValueList spins;
    // The spins come after the large reads, so they are the latest actions and have to be kept
    // whole.
    for (int spin = 0; spin < SPINS; ++spin)
        spins.push_back(client.act("spin", spinArgs()));

    const std::vector<ActionRecord> kept = controls().actions();
    // The index of the last large read, just before the spins, is formed by subtraction and would
    // wrap around if no more than the spins were kept.
    ASSERT_GT(kept.size(), spins.size());
    // Each zero kept takes a value at least.
    std::size_t zeros = 0;
    for (const ActionRecord& record : kept)
        zeros += record.args["zeros"].list().size();
    EXPECT_LE(zeros * sizeof(Value), RecentActions::MAX_BYTES);
    // What tests read of the latest actions is all there.
    EXPECT_EQ(kept[kept.size() - spins.size() - 1].args, large);
    for (std::size_t spin = 0; spin < spins.size(); ++spin)
        EXPECT_EQ(kept[kept.size() - spins.size() + spin].result, spins[spin]) << spin;
}

TEST_F(ProtocolTest, ComesBackOnTheSamePort) {
    server->stopListening();
    // A status of 0 means that no answer came.
    EXPECT_EQ(client.get("assetsLUT").status, 0);
    server->startListening();
    // The client still uses the old address and session, so both must have outlived the pause.
    EXPECT_EQ(client.codeOf("zero"), 0);
}

} // namespace
} // namespace vespry::server
