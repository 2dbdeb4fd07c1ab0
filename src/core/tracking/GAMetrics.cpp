/*
 * Sends events and goals to a web tracker that is created in the constructor, and there only.
 * Without online mode or a usable account, or after destroy, there is no tracker and calls do
 * nothing.
 */
#include "core/tracking/GAMetrics.h"

#include "core/config/StartParameters.h"
#include "core/config/VelumarConfiguration.h"
#include "services/analytics/LocalAnalytics.h"

namespace vespry {

GAMetrics::GAMetrics() {
    // The page may pass the text "null" for a missing account, which counts as none.
    if (VelumarConfiguration::mOnlineGameplayMode && getWebID().value_or("null") != "null")
        mTracker = std::make_unique<LocalAnalytics>();
}

std::optional<std::string> GAMetrics::getWebID() {
    const std::string account = flashVars().get("analytics_code").toText();
    if (account.empty() || account == "UA-FAKE-69")
        return std::nullopt;
    return account;
}

bool GAMetrics::registerEvent(const std::string& category, const std::string& action, const std::string& label,
                              double value, bool goal) {
    // A goal is reported as a page view besides the event, and the result speaks for the event
    // alone.
    if (goal)
        registerGoal(category, action, label);
    return mTracker && mTracker->trackEvent(category, action, label, value);
}

void GAMetrics::registerGoal(const std::string& category, const std::string& action, const std::string& label) {
    // Category "shop", action "buy" and label "sword" become "/shop/buy/sword".
    if (mTracker)
        mTracker->trackPageview("/" + category + "/" + action + "/" + label);
}

} // namespace vespry
