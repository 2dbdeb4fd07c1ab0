/*
 * Checks the social requests: gifts, invitations, neighbours, the inbox, the fan check and feed
 * posts. The fixture starts with a guest login joined by facebook; a test then scripts the servlet
 * routes or the SDK's answers, sends a task, and compares the request variables, the dialog's
 * parameters and the tasks sent back. Many of the requests must end in SCREEN_LOCK_HIDE, which
 * also serves as the signal that one is over.
 */
#include "NetworkRig.h"
#include "base/Json.h"
#include "core/config/Config.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

// Text that is not valid JSON throws here, so a typing mistake in a test is not taken for an empty
// value.
Value parsed(const char* text) {
    return Json::parse(text).value();
}

class SocialRequestsTest : public testing::Test {
protected:
    void SetUp() override {
        // The guest login comes first and gives account 42 with "a-key", the identity that the
        // calls below carry.
        ASSERT_TRUE(rig.logInAsGuest() && rig.connect("facebook"));
        // Forgets the tasks of the login, so that counts and payloads start with the test itself.
        // The requests made so far stay recorded.
        rig.tasks.clear();
    }

    NetworkRig rig;
};

TEST_F(SocialRequestsTest, ServletRepliesBecomeTasks) {
    rig.reply("api/gift/whitelistBySku", json(parsed(R"({"facebook": ["a"]})")));
    rig.center.send(SOCIAL_REQUEST_GIFT_WHITELIST, {{"sku", "gift"}});
    rig.reply("api/tabs/inboxMessages", json(parsed(R"({"gifts": [1], "neighbours": [2]})")));
    rig.center.send(SOCIAL_REQUEST_INBOX);
    rig.reply("api/gift/accept", json(parsed(R"({"sku": "gift#500#x", "giftBackAvailable": true})")));
    rig.center.send(SOCIAL_ACCEPT_GIFT, {{"sku", "gift"}, {"requestId", "r1"}});
    rig.center.send(SOCIAL_IGNORE_GIFT, {{"requestId", "r2"}});
    rig.center.send(SOCIAL_ACCEPT_NEIGHBOUR, {{"requestId", "r3"}, {"senderPlatformId", "a"}});
    rig.center.send(SOCIAL_IGNORE_NEIGHBOUR, {{"requestId", "r4"}, {"senderPlatformId", "b"}});
    rig.reply("api/social/getNeighbourInfo", json(parsed(R"({"confirmed": []})")));
    rig.facade->requestNeighbours();
    rig.step(2);

    const std::pair<const char*, const char*> calls[] = {
        {"api/gift/whitelistBySku", R"({"sku": "gift"})"},
        {"api/tabs/inboxMessages", "{}"},
        {"api/gift/accept", R"({"sku": "gift", "requestIds": "r1"})"},
        {"api/gift/ignore", R"({"requestIds": "r2"})"},
        {"api/neighbour/accept", R"({"requestId": "r3", "senderPlatformId": "a"})"},
        {"api/neighbour/ignore", R"({"requestId": "r4", "senderPlatformId": "b"})"},
        {"api/social/getNeighbourInfo", R"({"platform": "android"})"},
    };
    // The table leaves out the account's "uid" and "token", which belong to every one of these
    // calls and are added here.
    for (const auto& [route, variables] : calls) {
        Value expected = parsed(variables);
        expected.set("uid", "42");
        expected.set("token", "a-key");
        EXPECT_EQ(rig.lastCall(route), expected);
    }
    // The whitelist is answered twice: with a null list, and then with the server's entry for
    // facebook.
    EXPECT_EQ(rig.tasks.payloads(SOCIAL_RESPONSE_GIFT_WHITELIST),
              parsed(R"([{"list": null}, {"list": ["a"]}])").list());
    EXPECT_EQ(rig.tasks.last(SOCIAL_RESPONSE_INBOX), parsed(R"({"gifts": [1], "neighbours": [2]})"));
    // The reply's sku is taken apart at the "#": "gift#500#x" gives the sku "gift" and the amount
    // "500", still a text.
    EXPECT_EQ(
        rig.tasks.last(SOCIAL_ACCEPT_GIFT_RESPONSE),
        parsed(R"({"giftSku": "gift", "amount": "500", "giftBack": true, "requestId": "r1", "balanceTold": false})"));
    EXPECT_EQ(rig.tasks.last(SERVER_FRIENDS_RECEIVED), parsed(R"({"cmd": "friends", "data": {"confirmed": []}})"));
    EXPECT_EQ(rig.tasks.orderOf({SERVER_FRIENDS_BAR, SERVER_FRIENDS_RECEIVED, SCREEN_LOCK_HIDE}),
              (TaskList{SERVER_FRIENDS_BAR, SERVER_FRIENDS_RECEIVED, SCREEN_LOCK_HIDE}));
}

TEST_F(SocialRequestsTest, EveryFailureLiftsTheScreenLock) {
    const TaskList requests = {SOCIAL_REQUEST_GIFT_WHITELIST,
                               SOCIAL_REQUEST_GIFT_SEND,
                               SOCIAL_REQUEST_INBOX,
                               SOCIAL_ACCEPT_GIFT,
                               SOCIAL_IGNORE_GIFT,
                               SOCIAL_ACCEPT_NEIGHBOUR,
                               SOCIAL_IGNORE_NEIGHBOUR,
                               SOCIAL_INVITE_FRIENDS};
    // Sends the requests one after another and waits for the lock to lift after each. await()
    // throws when it does not, which becomes a failure that names the request. The 41 seconds
    // leave room for a silent server's time-out.
    const auto expectEachUnlocks = [&] {
        for (const Task request : requests) {
            rig.center.send(request);
            EXPECT_NO_THROW(rig.await(SCREEN_LOCK_HIDE, 41)) << request.name();
        }
        rig.facade->requestNeighbours();
        EXPECT_NO_THROW(rig.await(SCREEN_LOCK_HIDE, 41));
    };

    // Replaces the rig's own interceptor, so its routes no longer count. The dialogs still fail in
    // this round, by the SDK's default.
    rig.network().intercept([](const HttpRequest&) { return status(500); });
    expectEachUnlocks();
    // Now the dialogs succeed, which takes the gift and the invitation past them to a server that
    // stays silent.
    rig.sdk->dialog = SocialAnswer::result(ValueMap{{"request", "r"}, {"to[0]", "a"}});
    rig.network().intercept([](const HttpRequest&) { return silence(); });
    expectEachUnlocks();

    rig.center.send(SERVER_LOG_OUT);
    rig.step();
    // Logged out, the requests must still lift the lock, but without asking the server: the number
    // of routes called may not grow.
    const std::size_t sent = rig.calledRoutes().size();
    expectEachUnlocks();
    EXPECT_EQ(rig.calledRoutes().size(), sent);
}

TEST_F(SocialRequestsTest, AGiftGoesToThoseWhoWerePicked) {
    // The picks are read from to[0] upwards until an index is missing. Here to[2] is, so "d" at
    // to[3] is left out and the gift goes to "a,b".
    rig.sdk->dialog = SocialAnswer::result(parsed(R"({"request": "r", "to[0]": "a", "to[1]": "b", "to[3]": "d"})"));
    rig.center.send(SOCIAL_REQUEST_GIFT_SEND, {{"sku", "gift"}, {"whitelist", ValueList{"a", "b"}}, {"to", "c"}});
    rig.await(SCREEN_LOCK_HIDE);

    // The message is not what this test is about, so it is taken out before the comparison. What
    // remains has no "to": the whitelist wins over "c".
    rig.sdk->dialogParams.editMap().erase("message");
    EXPECT_EQ(rig.sdk->dialogParams, parsed(R"({"data": {"sku": "gift", "giftBack": false}, "whitelist": ["a", "b"],
                                                "filters": [{"name": "lala", "user_ids": ["a", "b"]}]})"));
    // The dialog's request id is joined with each receiver to make the generated ids: "r" and "a"
    // give "r_a".
    EXPECT_EQ(rig.lastCall("api/gift/send"), Value(ValueMap{{"sku", "gift"},
                                                            {"requestIds", "a,b"},
                                                            {"generatedRequests", R"({"r_a":"a","r_b":"b"})"},
                                                            {"uid", "42"},
                                                            {"token", "a-key"}}));
}

// The dialog succeeds but names no receiver. No gift is sent to the server, yet the send-back
// response and the unlocking must still come.
TEST_F(SocialRequestsTest, AGiftSentBackToNobodyIsStillAnswered) {
    rig.sdk->dialog = SocialAnswer::result(ValueMap{{"request", "r"}});
    rig.center.send(SOCIAL_REQUEST_GIFT_SEND,
                    {{"sku", "gift"}, {"giftBack", true}, {"fromRequestId", "r1"}, {"to", "a"}});
    rig.await(SCREEN_LOCK_HIDE);

    EXPECT_EQ(rig.sdk->dialogParams["to"], "a");
    EXPECT_EQ(rig.tasks.last(SOCIAL_REQUEST_GIFT_SENDBACK_RESPONSE)["requestId"], "r1");
    EXPECT_TRUE(rig.lastCall("api/gift/send").isNone());
}

TEST_F(SocialRequestsTest, AnInvitationReportsWhoWasInvited) {
    rig.sdk->dialog = SocialAnswer::result(parsed(R"({"request": "r", "to[0]": "a", "to[1]": "b"})"));
    rig.center.send(SOCIAL_INVITE_FRIENDS);
    rig.await(SCREEN_LOCK_HIDE);

    EXPECT_FALSE(rig.sdk->dialogParams.has("to"));
    EXPECT_EQ(rig.sdk->dialogParams["filters"], ValueList{"app_non_users"});
    // The server gets the invited ids as one text, while the task below carries them as a list.
    EXPECT_EQ(rig.lastCall("api/neighbour/add")["requestId"], "a,b");
    EXPECT_EQ(rig.tasks.last(SOCIAL_INVITE_FRIENDS_RESPONSE)["uids"], (ValueList{"a", "b"}));
}

TEST_F(SocialRequestsTest, TheFanCheckAlwaysAnswers) {
    rig.sdk->graph = SocialAnswer::result(ValueList{"page"});
    rig.facade->checkIsFan();
    EXPECT_EQ(rig.await(SERVER_ISFAN_RECEIVED)["data"], ValueList{"page"});
    EXPECT_EQ(rig.sdk->calls.back(), "S1/likes/" + Config::APP_FAN_PAGE_ID);

    // A check made while logged out is held back: the count stays at 1, from the first check. The
    // next login lets it run, and the SDK's failure is then answered with empty data instead of
    // silence.
    rig.center.send(SERVER_LOG_OUT);
    rig.step();
    rig.sdk->graph = SocialAnswer::failure(ValueMap{{"error", 1}});
    rig.facade->checkIsFan();
    rig.wait(1);
    EXPECT_EQ(rig.tasks.count(SERVER_ISFAN_RECEIVED), 1);
    ASSERT_TRUE(rig.logIn());
    EXPECT_TRUE(rig.await(SERVER_ISFAN_RECEIVED)["data"].isNone());
}

TEST_F(SocialRequestsTest, AFeedPostFillsTheDialog) {
    rig.facade->postFeed(parsed(
        R"({"to": "x", "urlImage": "i", "urlLink": "l", "urlText": "u", "title": "t", "text": "b", "caption": "c"})"));
    rig.step();
    EXPECT_EQ(rig.sdk->calls.back(), "feed");
    // The post's fields are renamed for the dialog: "title" becomes "name" and "text" becomes
    // "description". "urlText" and "urlLink" together form the action, written as JSON text, and
    // "to" is not passed on.
    EXPECT_EQ(rig.sdk->dialogParams, Value(ValueMap{{"app_id", Config::APP_ID_FACEBOOK},
                                                    {"display", "touch"},
                                                    {"picture", "i"},
                                                    {"link", "l"},
                                                    {"name", "t"},
                                                    {"description", "b"},
                                                    {"caption", "c"},
                                                    {"actions", R"({"name":"u","link":"l"})"}}));
}

TEST_F(SocialRequestsTest, TheLikePageClosesOnlyAtTheExactAddress) {
    rig.center.send(SERVER_FAN_REQUEST);
    // The right page with a query added must not close the dialog.
    rig.sdk->goTo(Config::SERVER_URL + "blank.html?liked");
    EXPECT_EQ(rig.sdk->page, Config::SERVER_URL + "like.jsp?");

    rig.sdk->goTo(Config::SERVER_URL + "blank.html");
    // The same address reported again, after the page has closed, must not send a second
    // SERVER_ISFAN.
    rig.sdk->goTo(Config::SERVER_URL + "blank.html");
    EXPECT_EQ(rig.sdk->page, "");
    EXPECT_EQ(rig.tasks.count(SERVER_ISFAN), 1);
}

} // namespace
} // namespace vespry
