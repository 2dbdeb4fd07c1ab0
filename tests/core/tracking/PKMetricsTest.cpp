/*
 * Sends tracking notifications through a CMessageCenter to PKMetrics and checks what comes out at
 * three places: requests to the tracking server, the file that LocalAnalytics writes, and tasks
 * handed to the page. A test first opens a session for a service with startSession(), then sends
 * events with track(); an event sent before that is lost. The fixture's network answers each
 * request at once with canned data. Flash variables and the switches of VelumarConfiguration are
 * shared by the whole process, so they are set up or reset around each test.
 */
#include "core/tracking/PKMetrics.h"

#include "base/Json.h"
#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/config/VelumarConfiguration.h"
#include "core/net/IExternalConnector.h"
#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CTrackingNotificationData.h"
#include "services/analytics/LocalAnalytics.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Plays the page around the game: it reports the player as logged in, accepts each task and keeps
// it for the test to read.
class Page final : public IExternalConnector {
public:
    bool isLogged() const override { return true; }
    bool isLoggedWith(std::string_view) const override { return true; }
    void setRequestsEnabled(bool) override {}
    std::optional<Value> popQueuedMessage(std::string_view) override { return std::nullopt; }
    void flashReady() override {}
    bool requestTask(std::string_view task, const Value& data) override {
        // Task name and JSON are joined without a separator, so a crm3 task is stored as
        // crm3{"command":...}.
        tasks.push_back(std::string(task) + Json::write(data));
        return true;
    }

    std::vector<std::string> tasks;
};

// Supplies the player's figures that PKMetrics asks its subclass for. The values are distinct so
// that they can be recognised in a URL: level 9 comes back as user_action=9, the balances as
// game_currency_balance=2 and paid_currency_balance=500.
class Metrics final : public PKMetrics {
public:
    Metrics() : PKMetrics(std::make_unique<LocalAnalytics>()) {}

    IExternalConnector* getExternalConnector() const override { return &page; }
    bool getIsFan() const override { return false; }
    int getLevel() const override { return 9; }
    int getGameCurrency(const MetricText&) const override { return 2; }
    int getFriendsCount() const override { return 0; }
    int getApplicationFriendsCount() const override { return 0; }
    int getNeigthborsCount() const override { return 0; }
    int getPremiumCurrency() const override { return 500; }
    bool isGoal(const Metric&, double) const override { return true; }

    // Mutable because getExternalConnector() is const but has to hand out a pointer through which
    // tasks are recorded.
    mutable Page page;
};

class PKMetricsTest : public testing::Test {
protected:
    using Services = std::optional<std::vector<int>>;

    PKMetricsTest() {
        // The clock address is answered with a bare number, any other address with a JSON object
        // that holds a key.
        machine.network().intercept([](const HttpRequest& request) -> TestNetwork::Verdict {
            return {HttpResponse::answer(200, request.url.ends_with("time/current") ? "1" : R"({"key":"k"})")};
        });
        machine.runtime().storage().write("installed.dat", "");
        flashVars() = {{"build_platform", "android"}, {"locale", "en"}};
        metrics.setMessageCenter(&center);
        metrics.setCRMDevice("mobile");
        metrics.setCRMEnvironment(PKMetrics::CRM_ENV_STAGE);
    }
    // The switches are static: without the reset, mGAEnabled or mUseMetrics would keep a test's
    // value for the next one.
    ~PKMetricsTest() override { VelumarConfiguration::reset(); }

    // Opens a session with one service, then runs the machine for two steps before the caller goes
    // on to track events.
    void startSession(int service, const char* appId = "17", const char* user = "42") {
        const auto data = pooled<CTrackingNotificationData>();
        data->services = {service};
        data->appTrackingID = appId;
        data->userID = user;
        center.send(CNotificationTask::TRACK_START_SESSION, data);
        machine.step(2);
    }

    // With nullopt the notification's service list is left untouched, while an empty vector is
    // assigned to it. PKMetrics treats the two differently, see
    // EventWithoutServicesFollowsItsLastBinding.
    void track(const char* group, const char* event, const Services& services = std::nullopt) {
        const auto data = pooled<CTrackingNotificationData>();
        data->group = group;
        data->event = event;
        data->label = "label";
        // The cast wraps -20 to 4294967276; the tests expect the number to leave PKMetrics as -20
        // again.
        data->paidCurrencyDelta = static_cast<std::uint32_t>(-20);
        data->params().set("value", 1);
        if (services)
            data->services = *services;
        center.send(CNotificationTask::TRACK, data);
    }

    std::vector<std::string> trackingEvents() {
        std::vector<std::string> urls;
        for (const auto& request : machine.network().requestsTo(Config::SERVER_URL + "tracking/event/track"))
            urls.push_back(request.url);
        return urls;
    }

    // A file that was never written reads as an empty string, so a test can search the log without
    // checking for it first.
    std::string analyticsLog() { return machine.runtime().storage().read(LocalAnalytics::FILE_NAME).value_or(""); }

    // Members are destroyed in reverse order, so the runtime and the message center outlive the
    // metrics that use them.
    TestRuntime machine;
    CMessageCenter center;
    Metrics metrics;
};

// A later session, as a login to another account starts, keeps the back-end and names its own player: what was
// tracked before it stays the player's who played it.
TEST_F(PKMetricsTest, GroupChoosesTheCallAndEachSessionNamesItsUser) {
    // No session is open yet, so this event appears in none of the three URLs below.
    track("Game", "too early");
    startSession(PKMetrics::METRICS_CRM);
    track("Economy", "Spend");
    startSession(PKMetrics::METRICS_CRM, "17", "someone else");

    // This group has a call of its own: the event name and the value 1 are dropped, and the level
    // from getLevel() is sent as both user_action and value, here 9.
    track("LevelUp", "ignored");
    // An empty group is sent as Custom, with the event name as its type.
    track("", "Other");

    // The Economy and Custom calls end with this block, in this order; the Level Up call ends with
    // its value and has no currencies.
    const std::string currencies = "product=null&product_detail=null&game_currency_delta=0&game_currency_balance=2"
                                   "&paid_currency_delta=-20&paid_currency_balance=500&real_currency_delta=0";
    const std::string later = "app_id=17&app_uid=someone%20else&env=1";
    EXPECT_THAT(
        trackingEvents(),
        ElementsAre(AllOf(HasSubstr("app_id=17&app_uid=42&env=1"), EndsWith("reqwest_0&" + currencies)),
                    AllOf(HasSubstr(later), HasSubstr("type=Level%20Up&user_action=9"), EndsWith("&value=9")),
                    AllOf(HasSubstr(later), HasSubstr("group=Custom&type=Other"), EndsWith("&value=1&" + currencies))));
}

TEST_F(PKMetricsTest, EventWithoutServicesFollowsItsLastBinding) {
    startSession(PKMetrics::METRICS_CRM);
    startSession(PKMetrics::METRICS_FLURRY, "the-analytics-key");

    // Naming services binds this event to them, so the next call, which names none, goes the same
    // way.
    track("Game", "spin", {{PKMetrics::METRICS_BA, PKMetrics::METRICS_FLURRY}});
    track("Game", "spin");
    const std::string log = analyticsLog();
    // Two events make two lines: METRICS_BA, for which no session was started, adds nothing, and
    // neither does the start of the session.
    EXPECT_EQ(std::ranges::count(log, '\n'), 2);
    EXPECT_THAT(log, AllOf(HasSubstr(R"("params":{"paidCurrencyDelta":-20,"value":1})"), Not(HasSubstr("key"))));
    EXPECT_THAT(trackingEvents(), IsEmpty());

    // An empty list replaces the binding instead of following it: this event and the next go to
    // the CRM session, and the analytics file no longer grows.
    track("Game", "spin", std::vector<int>());
    track("Game", "spin");
    EXPECT_EQ(trackingEvents().size(), 2U);
    EXPECT_EQ(analyticsLog(), log);
}

TEST_F(PKMetricsTest, BrowserBuildsHandEventsToThePageAndToWebAnalytics) {
    // With the device "web", CRM events become tasks for the page instead of requests. Web
    // analytics needs both the switch and the code, set before the session starts.
    metrics.setCRMDevice("web");
    VelumarConfiguration::mGAEnabled = true;
    flashVars().set("analytics_code", "UA-1");
    startSession(PKMetrics::METRICS_CRM);

    track("SocialSend", "Gift", {{PKMetrics::METRICS_CRM, PKMetrics::METRICS_GA}});

    EXPECT_THAT(metrics.page.tasks, ElementsAre(R"(crm3{"command":"socialSend","params":["Gift",null,null,""]})"));
    // A single event leaves two traces: a page path built from group, event and label, and an
    // entry with the event as its action.
    EXPECT_THAT(analyticsLog(), AllOf(HasSubstr("/SocialSend/Gift/label"), HasSubstr(R"("action":"Gift")")));
    EXPECT_EQ(metrics.getCRMUserID(), std::nullopt);
}

TEST_F(PKMetricsTest, KeepsNoBackEndWhenSwitchedOffOrMisconfigured) {
    // While the switch is off, starting a session is ignored without an error.
    VelumarConfiguration::mUseMetrics = false;
    startSession(PKMetrics::METRICS_CRM);
    VelumarConfiguration::mUseMetrics = true;
    flashVars().set("build_platform", "toaster");
    // An unknown platform, by contrast, is an error that reaches the caller.
    EXPECT_THROW(startSession(PKMetrics::METRICS_CRM), std::invalid_argument);
    // Device names are case-sensitive. "Mobile" is not taken for "mobile", so the unknown platform
    // does not throw this time, and no back-end is created either.
    metrics.setCRMDevice("Mobile");
    startSession(PKMetrics::METRICS_CRM);

    EXPECT_EQ(metrics.getCRMUserID(), std::nullopt);
    EXPECT_THAT(machine.network().requests(), IsEmpty());
}

TEST(TrackingAddresses, ServicesThatThePlayerNamesTakeTheEventsInsteadOfTheGameServer) {
    const std::string elsewhere = "http://127.0.0.1:9/";
    // The addresses are settings of the runtime, which is why this test builds its own instead of
    // using the fixture.
    TestRuntime machine({.settings = {.trackingUrl = elsewhere + "tracking/", .timeUrl = elsewhere + "clock/"}});
    machine.network().intercept([](const HttpRequest& request) -> TestNetwork::Verdict {
        return {HttpResponse::answer(200, request.url.ends_with("clock/time/current") ? "1" : R"({"key":"k"})")};
    });
    flashVars() = {{"build_platform", "android"}, {"locale", "en"}};
    CMessageCenter center;
    Metrics metrics;
    metrics.setMessageCenter(&center);
    metrics.setCRMDevice("mobile");
    metrics.setCRMEnvironment(PKMetrics::CRM_ENV_STAGE);

    const auto session = pooled<CTrackingNotificationData>();
    session->services = {PKMetrics::METRICS_CRM};
    session->appTrackingID = "17";
    session->userID = "42";
    center.send(CNotificationTask::TRACK_START_SESSION, session);
    machine.step(2);
    const auto event = pooled<CTrackingNotificationData>();
    event->event = "spin";
    center.send(CNotificationTask::TRACK, event);

    // One event is tracked but two requests arrive. Unlike the fixture, this test does not write
    // installed.dat beforehand.
    EXPECT_EQ(machine.network().requestsTo(elsewhere + "tracking/event/track/").size(), 2U);
    EXPECT_EQ(machine.network().requestsTo(elsewhere + "clock/time/current").size(), 1U);
    EXPECT_EQ(machine.network().requestsTo(elsewhere + "tracking/user/renew").size(), 1U);
    // No request may fall back to the game server's own address.
    EXPECT_THAT(machine.network().requestsTo(Config::SERVER_URL), IsEmpty());
}

} // namespace
} // namespace vespry
