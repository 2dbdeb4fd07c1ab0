/*
 * Checks how FlurryMetrics passes sessions and events on to the analytics service it is given. A
 * spy in place of the service turns each call into one line of text, so a single list shows what
 * was sent and in which order.
 */
#include "core/tracking/FlurryMetrics.h"

#include "services/analytics/MobileAnalytics.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

/// Writes down what the service is told.
class AnalyticsSpy final : public MobileAnalytics {
public:
    void setAppVersion(const std::string& version) override { calls.push_back("version " + version); }
    void startSession(const std::string& key) override { calls.push_back("session " + key); }
    void setUserId(const std::string& userId) override { calls.push_back("user " + userId); }
    void logEvent(const std::string& name, const ValueMap&) override { calls.push_back("event " + name); }

    std::vector<std::string> calls;
};

TEST(FlurryMetricsTest, TheServicesSessionStartsOnceWithAKeyWhileLaterStartsOnlyRenameThePlayer) {
    AnalyticsSpy service;
    // Construction takes a version and a user name but reports neither; the service hears of them
    // from startSession() on.
    FlurryMetrics analytics(service, "", "1.0", "someone");
    EXPECT_THAT(service.calls, testing::IsEmpty());

    analytics.startSession("key-1", "1.1", "first");
    analytics.startSession("key-2", "1.2", "second");
    analytics.sendEvent("spin", {});

    // key-2 is missing here: the second start reaches the service as a version and a user, without
    // another session.
    EXPECT_THAT(service.calls, testing::ElementsAre("version 1.1", "session key-1", "user first", "version 1.2",
                                                    "user second", "event spin"));
}

} // namespace
} // namespace vespry
