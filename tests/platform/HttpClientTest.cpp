/*
 * Checks the HTTP client against a local peer, a scripted network and a real curl transport. The
 * fixture sends with its own lifetime and collects answers in a vector, which stays empty until a
 * frame or a poll delivers them. Time-outs follow the test's clock, which moves when a test moves
 * it, so they do not depend on the speed of the machine. Two tests build a client of their own, to
 * poll it by hand while a server thread is held back by a promise.
 */
#include "platform/net/CurlTransport.h"
#include "support/HttpPeer.h"
#include "support/TestRuntime.h"

#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using Outcome = HttpResponse::Outcome;

class HttpClientTest : public testing::Test, public TestRuntime {
protected:
    HttpRequestId send(const HttpRequest& request) {
        return runtime().http().send(lifetime(), request, [this](const HttpResponse& r) { responses.push_back(r); });
    }

    // Clears old answers first, so that the one returned belongs to this request. A single step
    // has to bring it; without an answer, at() throws and the test fails.
    HttpResponse fetch(const HttpRequest& request) {
        responses.clear();
        send(request);
        EXPECT_TRUE(responses.empty()) << "answered inside the call";
        step();
        return responses.at(0);
    }

    HttpPeer peer;
    std::vector<HttpResponse> responses;
};

TEST_F(HttpClientTest, CarriesVariablesAndHeadersByGetAndPost) {
    peer.reply("/echo", {.body = "fine"});
    // Holds characters with a meaning in queries, a letter outside ASCII, and one name twice:
    // order and duplicates must survive the trip.
    const Url::Variables variables{{"a b", "1&2=3+#ü"}, {"a b", ""}};
    EXPECT_EQ(fetch({.url = peer.url("/echo"), .headers = {{"Version", "7"}}, .variables = variables}).body, "fine");
    const Url::Variables large{{"data", std::string(100'000, '{')}};
    EXPECT_TRUE(fetch({.url = peer.url("/echo"), .method = HttpMethod::Post, .variables = large}).ok());

    const auto seen = peer.requests();
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].variables(), variables);
    EXPECT_EQ(seen[0].headers.at("Version"), "7");
    EXPECT_EQ(seen[1].method, "POST");
    // A POST carries its variables in the body, so the query stays empty.
    EXPECT_EQ(seen[1].query, "");
    EXPECT_EQ(seen[1].variables(), large);
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswerWithItsBody) {
    peer.reply("/busy", {503, "later"});
    const HttpResponse response = fetch({peer.url("/busy")});
    EXPECT_THAT(response, testing::FieldsAre(Outcome::Answered, 503, "later", ""));
    EXPECT_FALSE(response.ok());
}

TEST_F(HttpClientTest, BrokenAndUnsafeRequestsFail) {
    peer.reply("/cut", {.body = "half", .cutOff = true});
    peer.reply("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    // The temporary peer is gone after this statement, so nothing listens at its address any more.
    const std::string closedPort = HttpPeer().url();
    for (const HttpRequest& request : std::vector<HttpRequest>{
             {peer.url("/cut")},
             {peer.url("/to-file")},
             {closedPort},
             {"file:///etc/passwd"},
             {.url = peer.url(), .headers = {{"Version", "1\r\nInjected: yes"}}},
         }) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.outcome, Outcome::Failed) << request.url;
        // The half of the body that "/cut" did send must not reach the caller.
        EXPECT_EQ(response.body, "") << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
}

TEST_F(HttpClientTest, TimesOutOnTheGamesClockAndDropsTheLateAnswer) {
    // The answer would come after 5000 ms, well past the request's limit of 2000 ms.
    network().intercept([](const HttpRequest&) { return TestNetwork::Verdict{HttpResponse::answer(200), 5000}; });
    send({.url = "https://slow.example/", .timeoutMs = 2000});
    wait(1.9);
    EXPECT_TRUE(responses.empty());
    // Passes both the time-out at 2 s and the answer at 5 s, yet one response may arrive.
    wait(10);
    ASSERT_EQ(responses.size(), 1U);
    EXPECT_EQ(responses[0].outcome, Outcome::TimedOut);
}

TEST_F(HttpClientTest, CancelledAndOrphanedRequestsStaySilent) {
    runtime().http().cancel(send({peer.url("/cancelled")}));
    runtime().http().send(Lifetime(), {peer.url("/orphan")}, [](const HttpResponse&) { FAIL(); });
    step(2);
    EXPECT_TRUE(responses.empty());
    EXPECT_EQ(runtime().http().pendingCount(), 0U);
    // The two cases differ: a request cancelled at once never reaches the peer, while an orphaned
    // one is still sent and just loses its callback.
    ASSERT_EQ(peer.requests().size(), 1U);
    EXPECT_EQ(peer.requests()[0].path, "/orphan");
}

TEST_F(HttpClientTest, ASlowServerHoldsUpNeitherTheCallerNorOtherRequests) {
    std::promise<void> release;
    // The shared future can be copied along with the handler. Its 20-second limit makes a client
    // that works in sequence fail on the order instead of hanging.
    peer.on("/slow", [released = release.get_future().share()](const HttpPeer::Request&) {
        released.wait_for(std::chrono::seconds(20));
        return HttpPeer::Reply{};
    });
    HttpClient client(clock(), std::make_unique<CurlTransport>());
    std::vector<std::string> order;
    client.send(lifetime(), {peer.url("/slow")}, [&](const HttpResponse&) { order.push_back("slow"); });
    client.send(lifetime(), {peer.url("/quick")}, [&](const HttpResponse&) {
        order.push_back("quick");
        // Lets the slow handler reply, so "slow" can finish first only if its wait ran out.
        release.set_value();
    });
    while (client.pendingCount() > 0)
        client.poll();
    EXPECT_THAT(order, testing::ElementsAre("quick", "slow"));
}

TEST_F(HttpClientTest, ATimeOutCarriesTheStatusThatCameBeforeTheBodyStalled) {
    std::promise<void> release;
    peer.reply("/stalled", {.status = 503, .body = "later", .bodyAfter = release.get_future().share()});
    auto owned = std::make_unique<CurlTransport>();
    // Kept because ownership moves to the client next; the reference is good as long as the client
    // lives.
    CurlTransport& transport = *owned;
    HttpClient client(clock(), std::move(owned));
    const HttpRequestId id = client.send(lifetime(), {.url = peer.url("/stalled"), .timeoutMs = 1000},
                                         [this](const HttpResponse& r) { responses.push_back(r); });
    EXPECT_EQ(transport.statusSoFar(id), 0);
    // Until the status line has come; the body never does before the time-out.
    for (int turn = 0; turn < 500 && transport.statusSoFar(id) == 0; ++turn) {
        transport.waitForActivity(std::chrono::milliseconds(10));
        client.poll();
    }
    clock().advance(std::chrono::seconds(2));
    client.poll();
    // Released after the time-out, since an earlier release could let the body arrive.
    release.set_value();
    ASSERT_EQ(responses.size(), 1U);
    EXPECT_THAT(responses[0], testing::FieldsAre(Outcome::TimedOut, 503, "", testing::Not("")));
}

TEST_F(HttpClientTest, AProbeTakesAnyAnswerAsReachable) {
    std::vector<bool> results;
    // The first address gets an error status, which still proves that a server is there; the
    // second has no listener.
    for (const std::string& url : {peer.url("/missing"), HttpPeer().url()})
        runtime().network().probe(lifetime(), url, [&](bool reachable) { results.push_back(reachable); });
    step();
    EXPECT_THAT(results, testing::ElementsAre(true, false));
}

} // namespace
} // namespace vespry
