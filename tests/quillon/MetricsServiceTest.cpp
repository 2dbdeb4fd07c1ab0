/*
 * Runs the metrics service on a simulated machine whose network answers from three replies: one
 * for the clock, one for the key and one for everything else. start() has to come before track(),
 * because the service does not exist until then. sent() reads the outcome back from the addresses
 * of the recorded requests, so the tests judge what left the machine, not what the service holds.
 * Two tests do without the service and take a single record's signed address and the queue by
 * themselves.
 */
#include "quillon/MetricsService.h"

#include "base/Md5.h"
#include "base/Url.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace quillon {
namespace {

using namespace vespry;
using testing::ElementsAre;
using testing::IsEmpty;

const ServiceAddresses ADDRESSES{"http://127.0.0.1/tracking/", "http://127.0.0.1/clock/"};

class MetricsServiceTest : public testing::Test {
protected:
    MetricsServiceTest() {
        // The replies are looked up at each request, so a test changes what the network says by
        // assigning to them, also after start().
        machine.network().intercept([this](const HttpRequest& request) -> TestNetwork::Verdict {
            if (request.url == ADDRESSES.time + "time/current")
                return {timeReply};
            // A renewal under another p_id gets otherReply in place of the key.
            return {request.url.starts_with(ADDRESSES.tracking + "user/renew?p_id=3&") ? keyReply : otherReply};
        });
    }

    // A second call destroys the old service before it builds the new one, while the machine
    // stays: this is how a test restarts the game.
    void start() { service.emplace("Android", "1", 17, "42", "en", ADDRESSES); }

    void track(const char* type) {
        service->trackGameEvent(type, "label");
        machine.step(2);
    }

    /// That parameter of every event sent so far.
    std::vector<std::string> sent(std::string_view parameter) {
        // The values stand in the order of the requests. An address that holds the name twice, as
        // it can through the extras, gives two.
        std::vector<std::string> values;
        for (const auto& request : machine.network().requestsTo("event/track")) {
            for (const auto& [name, value] : Url::parseQuery(request.url.substr(request.url.find('?') + 1))) {
                if (name == parameter)
                    values.push_back(value);
            }
        }
        return values;
    }

    TestRuntime machine;
    HttpResponse timeReply = HttpResponse::answer(200, "5000");
    HttpResponse keyReply = HttpResponse::answer(200, R"({"key":"secret"})");
    HttpResponse otherReply = HttpResponse::answer(200, "ok");
    std::optional<MetricsService> service;
};

TEST(TrackingTest, SignsRawValuesInKeyOrderAndEscapesThemInTheAddress) {
    const Tracking record{.env = "1",
                          .p_id = 3,
                          .p_uid = "me",
                          .app_id = 17,
                          .app_uid = "42",
                          .server = "http://t/",
                          .group = "Game",
                          .type = "a&b=c+d#e 5%:é",
                          .time = 99,
                          .extras = {{"Product", {}}, {"type", 7}}};

    // In order: app_id 17, app_uid 42, callback reqwest_0, env 1, group Game, p_id 3, p_uid me,
    // Product null, ts 99, type twice, user_action null, then the key. Product follows p_uid, so
    // capitals do not count in the order. The extra named type is signed with the record's own
    // type, although the address carries its 7.
    const std::string signature = md5Hex("1742reqwest_01Game3menull99a&b=c+d#e 5%:éa&b=c+d#e 5%:énullKEY");
    EXPECT_EQ(record.getServerUrl("KEY"), "http://t/event/track/?app_id=17&app_uid=42&env=1&p_id=3&p_uid=me&group=Game"
                                          "&type=a%26b%3Dc%2Bd%23e%205%25:%C3%A9&user_action=null&ts=99&sig=" +
                                              signature + "&callback=reqwest_0&Product=null&type=7");
}

TEST(QueueTest, HoldsARecordOnceAndGivesTheOldestFirst) {
    Queue queue;
    const auto first = std::make_shared<Tracking>();
    // Equal in its fields but another object: the queue tells records apart by identity, not by
    // content.
    const auto second = std::make_shared<Tracking>(*first);
    queue.addMessage(first);
    queue.addMessage(second);
    queue.addMessage(first);

    EXPECT_EQ(queue.getSize(), 2U);
    EXPECT_TRUE(queue.isEqualToOldestElement(*first));
    EXPECT_FALSE(queue.isEqualToOldestElement(*second));
    EXPECT_EQ(queue.pop(), first);
    EXPECT_EQ(queue.pop(), second);
}

TEST_F(MetricsServiceTest, WaitingRecordsLeaveWithTheNextOneStampedWithTheServersTime) {
    start();
    track("early");
    machine.wait(7);
    EXPECT_THAT(sent("type"), IsEmpty());

    track("late");

    EXPECT_THAT(sent("type"), ElementsAre("App Installed", "early", "late"));
    // The clock's 5000 and the 7 waited: records are stamped when they leave, so "early" has the
    // same time as "late".
    EXPECT_THAT(sent("ts"), testing::Each("5007"));
}

TEST_F(MetricsServiceTest, LaterStartsKeepThePlayerIdAndReportNoInstallation) {
    start();
    const std::string playerId = service->retrieveUserID();
    start();
    // Lets the key and the time arrive first. Without this step "again" would wait for a next
    // record, as "early" does above.
    machine.step(2);
    track("again");

    EXPECT_THAT(sent("type"), ElementsAre("again"));
    EXPECT_THAT(sent("p_uid"), ElementsAre(playerId));
}

TEST_F(MetricsServiceTest, SendsNothingWithoutASoundKeyAndTime) {
    for (HttpResponse* reply : {&timeReply, &keyReply}) {
        // The 500 reply below carries this sound body, so the status must count as well as the
        // text.
        const HttpResponse sound = *reply;
        for (const auto& faulty : {HttpResponse::answer(200, "<html>"), HttpResponse::answer(200, ""),
                                   HttpResponse::answer(500, sound.body), HttpResponse::failure("refused")}) {
            *reply = faulty;
            start();
            machine.step(2);
            track("lost");
        }
        *reply = sound;
    }
    EXPECT_THAT(sent("type"), IsEmpty());
}

TEST_F(MetricsServiceTest, HoldsRecordsBackWhileTheServiceIsOutOfReach) {
    start();
    const auto changeNetwork = [this](HttpResponse reply) {
        otherReply = std::move(reply);
        machine.runtime().network().changed.emit();
        machine.step(2);
    };

    changeNetwork(HttpResponse::failure("no route"));
    track("held");
    EXPECT_THAT(sent("type"), IsEmpty());
    // Even a 404 shows that the service can be reached, so the next record takes the held ones
    // along.
    changeNetwork(HttpResponse::answer(404));
    track("next");

    EXPECT_THAT(sent("type"), ElementsAre("App Installed", "held", "next"));
}

// The game's player changes, as at a login to another account, while records still wait for the key: each goes out
// under the player who played it.
TEST_F(MetricsServiceTest, ARecordKeepsItsPlayerAcrossAChangeOfPlayer) {
    start();
    track("before");
    service->setAppUserId("43");
    track("after");

    EXPECT_THAT(sent("type"), ElementsAre("App Installed", "before", "after"));
    EXPECT_THAT(sent("app_uid"), ElementsAre("42", "42", "43"));
    EXPECT_THROW(service->setAppUserId(std::nullopt), std::invalid_argument);
}

TEST_F(MetricsServiceTest, RefusesABadConfiguration) {
    // The name's case matters: start() passes "Android" and is accepted.
    EXPECT_THROW(MetricsService("android", "1", 17, "42", "en", ADDRESSES), std::invalid_argument);
    EXPECT_THROW(MetricsService("Iphone", "3", 17, "42", "en", ADDRESSES), std::invalid_argument);
    EXPECT_THROW(MetricsService("Iphone", "2", 17, std::nullopt, "en", ADDRESSES), std::invalid_argument);
    EXPECT_THROW(MetricsService("Iphone", "2", 17, "42", std::nullopt, ADDRESSES), std::invalid_argument);
    // The constructor refuses before it has asked the network for anything.
    EXPECT_THAT(machine.network().requests(), IsEmpty());
}

} // namespace
} // namespace quillon
