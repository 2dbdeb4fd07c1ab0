/*
 * Plays a social user against a test server and checks logins, dialogs, friends, gifts, pictures
 * and tracked events by the replies. The fixture joins a fresh social user first; asUser() then
 * speaks with that user's token, while client.call() goes to the account behind it. The tests
 * mostly read a list, act on it and read it again, so the order of their calls matters. They move
 * the server's clock through controls() rather than wait. The picture test runs a server of its
 * own on the baked data, and the tracking test needs no social user.
 */
#include "ServerFixture.h"
#include "base/Md5.h"
#include "base/Strings.h"
#include "server/social/Friends.h"
#include "server/storage/DataDirectory.h"

#include <fmt/format.h>

namespace vespry::server {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class SocialTest : public ServerFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so a test that logs out or uses up its
    // gifts takes nothing from the next.
    SocialTest() { client.join(client.newSocialUser()); }

    // The token is read at each call, so assigning client.identity changes who is speaking. After
    // a logout the old token is still sent, which the login test relies on.
    Value asUser(const std::string& route, Url::Variables variables = {}) {
        variables.emplace_back("access_token", client.identity.token);
        return client.get(route, variables).json();
    }

    // Keeps the order of the reply, which the checks on "pending" compare too. The check for a
    // list makes a wrong or missing name fail here instead of passing for an empty list.
    std::vector<std::string> friendsIn(const std::string& list) {
        const Value lists = client.call("api/social/getNeighbourInfo").json();
        EXPECT_TRUE(lists[list].isList());
        std::vector<std::string> ids;
        for (const Value& person : lists[list].list())
            ids.push_back(person["platformId"].toText());
        return ids;
    }

    // Asks the server anew each time, but what it returns is a copy: a test can answer a gift
    // again after it has left the inbox.
    ValueList inbox(const std::string& list) { return client.call("api/tabs/inboxMessages").json()[list].list(); }

    // The verb, "accept" or "ignore", is the last part of the route. The whole reply is returned
    // because some tests look at the status and others at the body.
    ProtocolClient::Reply answerGift(const std::string& verb, const Value& gift) {
        return client.call("api/gift/" + verb,
                           {{"sku", gift["gift"]["skuId"].toText()}, {"requestIds", gift["requestId"].toText()}});
    }

    ValueList recipients() {
        return client.call("api/gift/whitelistBySku", {{"sku", "gift_mystery_01"}}).json()["facebook"].list();
    }
};

TEST_F(SocialTest, AUserLogsInAgainWithTheSecretAndALogoutVoidsTheToken) {
    const Value user = client.get("social/signup").json();
    const auto logIn = [&](const std::string& secret) {
        return client.get("social/login", {{"uid", user["uid"].toText()}, {"secret", secret}}).json();
    };
    EXPECT_EQ(logIn("guess")["error"]["code"], 190);
    // From here on asUser() speaks for the user who signed up above, not for the one that the
    // fixture joined.
    client.identity = {"facebook", user["uid"].toText(), logIn(user["secret"].toText())["accessToken"].toText()};
    EXPECT_EQ(asUser("social/graph/me")["id"], user["uid"]);
    EXPECT_EQ(asUser("social/graph/me/friends")["data"].list().size(), 12u);

    asUser("social/logout.php");
    for (const char* route : {"graph/me", "graph/me/friends", "like", "dialog/feed", "dialog/apprequests"})
        EXPECT_EQ(asUser(std::string("social/") + route)["error"]["code"], 190) << route;
    // This route refuses a void token by its HTTP status, where the social ones put error 190 into
    // the body.
    EXPECT_EQ(client.get("whois", client.identity.as("platform")).status, 401);
    EXPECT_EQ(logIn(user["secret"].toText())["uid"], user["uid"]);
}

TEST_F(SocialTest, DialogsAndLikesAnswerAsTheClientExpects) {
    // The unknown name is dropped and the rest are numbered without a gap: hugo is 0 and luca 1,
    // not 2.
    const Value sent = asUser("social/dialog/apprequests", {{"to", "hugo,nobody,luca"}});
    EXPECT_TRUE(sent["request"].truthy());
    EXPECT_EQ(sent["to[1]"], "luca");
    EXPECT_TRUE(asUser("social/dialog/feed")["post_id"].truthy());

    const std::string likes = "social/graph/" + client.identity.id + "/likes/42";
    EXPECT_EQ(asUser(likes), Value(ValueList{}));
    asUser("social/like");
    EXPECT_EQ(asUser(likes)[0]["id"], "42");
    EXPECT_EQ(client.get("social/graph//likes/42").body, "[]");
    EXPECT_THAT(client.get("like.jsp?_HD").body, testing::HasSubstr("\"blank.html\""));
    EXPECT_EQ(client.get("blank.html").status, 200);
}

// The test controls name the same friends as the lists that the account asks for.
TEST_F(SocialTest, AUserHasFriendsOfEveryKindAndAGuestNone) {
    // These names are looked up in the reply as they stand, "inconming" included; friendsIn()
    // fails for a name that the reply lacks.
    const auto lists = {"confirmed", "nonNeighbours", "pending", "inconming", "nonPlayingFriends"};
    std::vector<std::string> listed;
    for (const char* list : lists) {
        const std::vector<std::string> friends = friendsIn(list);
        EXPECT_THAT(friends, Not(IsEmpty())) << list;
        listed.insert(listed.end(), friends.begin(), friends.end());
    }
    // The match counts repeats, so a friend who stood in two of the lists would fail it unless the
    // controls named that friend twice as well.
    EXPECT_THAT(controls().friends(std::stoll(client.uid)), testing::UnorderedElementsAreArray(listed));
    // Joining as a new device turns the same client into a guest; the calls below are about that
    // account.
    client.join(client.newDevice());
    for (const char* list : lists)
        EXPECT_THAT(friendsIn(list), IsEmpty()) << list;
    EXPECT_THAT(controls().friends(std::stoll(client.uid)), IsEmpty());
    EXPECT_THAT(inbox("gifts"), IsEmpty());
    EXPECT_EQ(client.call("api/neighbour/accept", {{"senderPlatformId", "elsie"}}).status, 404);
}

TEST_F(SocialTest, RequestsAreAcceptedOrIgnoredAndInvitationsAnsweredLater) {
    ASSERT_EQ(inbox("neighbours").size(), 2u);
    client.call("api/neighbour/accept", {{"senderPlatformId", "elsie"}});
    client.call("api/neighbour/ignore", {{"senderPlatformId", "farid"}});
    // Accepting indira does not make her a neighbour: she is still among the nonNeighbours below,
    // as is farid, who was ignored.
    client.call("api/neighbour/accept", {{"senderPlatformId", "indira"}});
    EXPECT_THAT(inbox("neighbours"), IsEmpty());
    EXPECT_THAT(friendsIn("confirmed"), Contains("elsie"));
    EXPECT_THAT(friendsIn("nonNeighbours"), testing::IsSupersetOf({"farid", "indira"}));

    // One unknown name refuses the whole request: indira is not pending afterwards, although she
    // was named first.
    EXPECT_EQ(client.call("api/neighbour/add", {{"requestId", "indira,nobody"}}).status, 404);
    EXPECT_EQ(client.call("api/neighbour/add", {{"requestId", "hugo,luca"}}).status, 200);
    // Of the two just asked, only hugo is still waiting. Two minutes later he is confirmed, while
    // greta, whom this test never asked, stays pending.
    EXPECT_THAT(friendsIn("pending"), testing::ElementsAre("greta", "hugo"));
    controls().advanceTime(2 * MINUTE);
    EXPECT_THAT(friendsIn("confirmed"), testing::IsSupersetOf({"hugo", "luca"}));
    EXPECT_THAT(friendsIn("pending"), testing::ElementsAre("greta"));
}

TEST_F(SocialTest, AGiftPaysOnceAndTheNextComesADayLater) {
    const Coins start = player().coins;
    const ValueList gifts = inbox("gifts");
    ASSERT_EQ(gifts.size(), 3u);
    const Value accepted = ValueMap{{"sku", "gift_coins_01_01#1000"}, {"giftBackAvailable", true}};
    EXPECT_EQ(answerGift("accept", gifts[0]).json(), accepted);
    EXPECT_EQ(answerGift("ignore", gifts[2]).status, 200);
    // Asked again, as after a lost answer, the server answers as before.
    EXPECT_EQ(answerGift("accept", gifts[0]).json(), accepted);
    // An ignored gift cannot be accepted later, unlike the accepted one above, whose repeat gets
    // the same answer.
    EXPECT_EQ(answerGift("accept", gifts[2]).status, 409);

    // The client credits nothing for this one, so it waits for the next balance that the client is told.
    const auto mystery = split(answerGift("accept", gifts[1]).json()["sku"].toText(), "#");
    EXPECT_EQ(mystery.front(), "gift_mystery_01");
    EXPECT_EQ(player().coins, start + 1000);
    // The amount stands after the "#" of the sku. The forced spin loses and costs 200, so the
    // balance moves by the mystery amount less 200.
    EXPECT_EQ(forceSpin({})["coins"], start + 1000 + std::stoi(mystery.back()) - 200);

    EXPECT_THAT(inbox("gifts"), IsEmpty());
    controls().advanceTime(DAY);
    EXPECT_GE(inbox("gifts").size(), 3u);
    // A day later the repeat is no longer answered as before but refused.
    EXPECT_EQ(answerGift("accept", gifts[0]).status, 409);
}

TEST_F(SocialTest, ANeighbourCanBeSentOneGiftADay) {
    EXPECT_EQ(client.call("api/gift/send", {{"sku", "gift_x"}, {"requestIds", "chiyo"}}).status, 404);
    EXPECT_EQ(client.call("api/gift/send", {{"sku", "gift_mystery_01"}, {"requestIds", "amara,bruno"}}).status, 200);
    EXPECT_EQ(recipients(), (ValueList{"chiyo", "dexter"}));
    // In the gift test, where nothing had been sent before, this answer is true for the first
    // gift.
    EXPECT_EQ(answerGift("accept", inbox("gifts")[0]).json()["giftBackAvailable"], false);
    controls().advanceTime(DAY);
    EXPECT_THAT(recipients(), Contains("amara"));
}

TEST(PicturesTest, EveryFriendAndEveryFeedVariantHasABakedPictureAndNothingElseIsServed) {
    // Declared before the server, so it is destroyed after it.
    const TempDirectory directory;
    const auto baked = projectDirectory() / "build/data";
    const GameServer server({directory.path(), baked});
    const ProtocolClient client(server.port(), server.salt());
    const auto picture = [&](std::string_view name) { return readFile(baked / fmt::format("server/{}.png", name)); };

    for (const Friend& person : allFriends()) {
        // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of two pictures.
        EXPECT_TRUE(client.get(fmt::format("social/graph/{}/picture", person.id)).body ==
                    picture(fmt::format("portrait_{}", person.id)));
    }
    // An id that belongs to no friend gets the player's portrait.
    EXPECT_TRUE(client.get("social/graph/1234/picture").body == picture("portrait_player"));

    ValueMap table;
    const Value entries = client.get("assetsLUT").json();
    for (const Value& entry : entries.list())
        table.set(entry["uri"].toText(), entry["path"]);
    // The rules hold a pattern for each feed picture: a name of the form a_%FIGURE_IDX%.png
    // becomes a_08_19.png, and the table tells where that one is served.
    for (const std::string sku : {"levelUp", "jackpot", "freeSpins", "miniGame", "bigWin", "fiveRow"}) {
        const std::string uri =
            replaceAll(replaceAll(shippedRules().feeds.get(sku), ".png", "_19.png"), "%FIGURE_IDX%", "08");
        const std::string route = replaceAll(table.get(uri).toText(), server.baseUrl(), "");
        EXPECT_TRUE(client.get(route).body == picture("feed_" + sku)) << uri;
    }
    // The second route is the first with its slashes encoded, so that decoding comes before the
    // check.
    for (const char* route : {"pictures/../rules/betDefinitions.xml", "pictures/..%2Frules%2FbetDefinitions.xml",
                              "pictures/..", "pictures/"})
        EXPECT_EQ(client.get(route).status, 404) << route;
}

using TrackingTest = ServerFixture;

TEST_F(TrackingTest, KeepsWellSignedEventsWithTheirRepeatedKeys) {
    EXPECT_EQ(client.get("tracking/time/current").body, std::to_string(START / 1000));
    const auto keyOf = [&](const std::string& player) {
        return client.get("tracking/user/renew", {{"p_id", "4"}, {"p_uid", player}}).json()["key"].toText();
    };
    const Url::Variables event{{"p_id", "4"},    {"p_uid", "me"},   {"type", "a&b"}, {"Value", "7"},
                               {"product", "x"}, {"type", "other"}, {"product", "x"}};
    const auto track = [&](const std::string& key) {
        Url::Variables variables = event;
        // The signature covers the values without their names. A repeated key counts each time
        // with its first value: "4", "me", "x" twice, "a&b" twice, "7", then the key. "other" is
        // therefore not in it.
        variables.emplace_back("sig", md5Hex("4mexxa&ba&b7" + key));
        return client.get("tracking/event/track/", variables).status;
    };
    EXPECT_EQ(track(keyOf("somebody else")), 403);
    EXPECT_EQ(track(keyOf("me")), 200);
    // Exactly one event is kept, so the refused one left nothing. Both values of "type" are there
    // in the order sent, without the signature.
    EXPECT_THAT(controls().trackedEvents(), testing::ElementsAre(event));
}

} // namespace
} // namespace vespry::server
