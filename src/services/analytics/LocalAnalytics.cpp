#include "services/analytics/LocalAnalytics.h"

#include "base/Json.h"
#include "platform/Runtime.h"

namespace vespry {
namespace {

bool record(ValueMap entry) {
    Runtime& runtime = Runtime::current();
    entry.set("time", runtime.clock().wallMs());
    return runtime.storage().append(LocalAnalytics::FILE_NAME, Json::write(std::move(entry)) + "\n");
}

} // namespace

void LocalAnalytics::logEvent(const std::string& name, const ValueMap& params) {
    if (mSessionStarted)
        record({{"event", name}, {"params", params}, {"version", mVersion}, {"user", mUserId}});
}

bool LocalAnalytics::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                double value) {
    return record({{"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

void LocalAnalytics::trackPageview(const std::string& path) {
    record({{"page", path}});
}

} // namespace vespry
