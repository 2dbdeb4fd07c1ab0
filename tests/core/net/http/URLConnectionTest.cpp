/*
 * Runs one request for each of three scripted server behaviours and checks the single `ended`
 * event it yields. The test parameter drives both sides: the intercepting handler reads it to
 * choose a reply or a stall, and the expectations read it again for the outcome.
 */
#include "core/net/http/URLConnection.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

struct Outcome {
    const char* server;
    /// 0: the answer never comes.
    int answer;
    int statusSoFar;
    std::string_view type;
    int status;
    Value response;
};

class URLConnectionTest : public testing::TestWithParam<Outcome>, public TestRuntime {};

TEST_P(URLConnectionTest, PassesOnTheStatusSeenSoFarAndReadsTheReplyAsTextWhateverItsFormat) {
    network().intercept([](const HttpRequest&) {
        const Outcome& server = GetParam();
        // With an answer above 0 the body is "later". With 0 the verdict carries just a status,
        // and that status must turn up in the time-out event: 200 in, httpStatus 200 out.
        return server.answer > 0 ? TestNetwork::Verdict{HttpResponse::answer(server.answer, "later")}
                                 : TestNetwork::Verdict{.statusSoFar = server.statusSoFar};
    });
    URLConnection connection;
    std::vector<ConnectionEvent> outcomes;
    connection.ended.connect(lifetime(), [&](const ConnectionEvent& outcome) { outcomes.push_back(outcome); });

    connection.setDataFormat("binary");
    connection.open("https://server.example/whois");
    EXPECT_EQ(connection.dataFormat(), URLConnection::DATA_FORMAT_TEXT);
    // Set again because open() has put the format back to text. The busy case must still deliver
    // "later" as plain text.
    connection.setDataFormat("binary");
    connection.send({});
    // TIME_OUT is in milliseconds and skip() takes seconds; the extra second makes sure that the
    // limit has passed.
    skip(URLConnection::TIME_OUT / 1000.0 + 1);

    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(outcomes[0].type, GetParam().type);
    EXPECT_EQ(outcomes[0].httpStatus, GetParam().status);
    EXPECT_EQ(outcomes[0].response, GetParam().response);
}

INSTANTIATE_TEST_SUITE_P(Servers, URLConnectionTest,
                         testing::Values(Outcome{"silent", 0, 0, ConnectionEvent::TIME_OUT, 0, ValueMap{}},
                                         Outcome{"stalledAfterItsStatus", 0, 200, ConnectionEvent::TIME_OUT, 200,
                                                 ValueMap{}},
                                         Outcome{"busy", 503, 0, ConnectionEvent::ERROR, 503, "later"}),
                         [](const auto& info) { return std::string(info.param.server); });

} // namespace
} // namespace vespry
