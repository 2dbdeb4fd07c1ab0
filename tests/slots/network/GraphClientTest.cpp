/*
 * Checks how the Facebook client turns answers from the network into results. The fixture gathers
 * the _dat value of each response event in one list, so a test scripts a verdict, calls the
 * client, lets time run and compares that list.
 */
#include "core/net/graph/SocialFacebook.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

class GraphClientTest : public testing::Test {
protected:
    GraphClientTest() {
        client.onSocialResponse.connect(runtime.lifetime(),
                                        [this](const SocialEvent& event) { answers.push_back(event.params["_dat"]); });
    }

    void answerWith(const TestNetwork::Verdict& verdict) {
        runtime.network().intercept([verdict](const HttpRequest&) { return verdict; });
    }

    // Declared first, so it exists before the client is built and outlives both the client and the
    // answers.
    TestRuntime runtime;
    SocialFacebook client{{{"facebook_app_id", "1"}, {"oauth_token", "a&b"}}};
    ValueList answers;
};

TEST_F(GraphClientTest, ListsTheIdsOfFriends) {
    answerWith({HttpResponse::answer(200, R"({"data": [{"id": "a"}, {"id": "b"}]})")});
    client.getFriendList();
    client.getAppFriendList();
    runtime.wait(31);
    EXPECT_EQ(answers, (ValueList{ValueList{"a", "b"}, ValueList{}}));
    EXPECT_EQ(runtime.network().requests().at(0).url, client.smGraphUrl + "/me/friends?access_token=a%26b");
}

TEST_F(GraphClientTest, RetriesAFailedFriendsRequestFiveTimesAndThenAnswersEmpty) {
    answerWith({HttpResponse::failure("refused")});
    client.getFriendList();
    runtime.wait(179);
    // One request and five retries take about 180 seconds, so nothing has been answered at 179 and
    // the empty list is there by 181.
    EXPECT_TRUE(answers.empty());
    runtime.wait(2);
    EXPECT_EQ(runtime.network().requests().size(), 6U);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0], Value(ValueList{}));
}

TEST_F(GraphClientTest, AsksForUsersInPacksAndAnswersWithThoseThatCame) {
    runtime.network().intercept([](const HttpRequest& request) -> TestNetwork::Verdict {
        // The 101 ids make packs of 100 and 1, so only the second pack has this id alone and
        // matches. The other gets a default verdict, which must not cost the record that did come.
        if (request.url.find("&uids=last&") == std::string::npos)
            return {};
        return {HttpResponse::answer(200, R"(["record"])")};
    });
    std::vector<std::string> ids(100, "id");
    ids.emplace_back("last");
    client.getUserInfo(ids);
    EXPECT_EQ(runtime.network().requests().size(), 2U);
    runtime.wait(181);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0], ValueList{"record"});
}

TEST_F(GraphClientTest, AnythingButAClearYesIsNoFan) {
    for (const TestNetwork::Verdict& verdict : {TestNetwork::Verdict{HttpResponse::answer(200, "true")},
                                                {HttpResponse::answer(200, "false")},
                                                {HttpResponse::answer(200, R"({"error_code": 1})")},
                                                {HttpResponse::answer(500, "true")},
                                                {}}) {
        answerWith(verdict);
        client.isFan("me", "page");
        runtime.wait(31);
    }
    // Status and body must both agree: the body "true" with status 500 still gives false.
    EXPECT_EQ(answers, (ValueList{true, false, false, false, false}));
}

} // namespace
} // namespace vespry
