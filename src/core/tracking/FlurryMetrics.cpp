/*
 * Passes sessions and events to the mobile analytics service and logs them. The constructor starts
 * the session itself, unless the key is empty; a later startSession with a key can still do so.
 */
#include "core/tracking/FlurryMetrics.h"

#include "core/utils/PKDebug.h"
#include "services/analytics/MobileAnalytics.h"

namespace vespry {

FlurryMetrics::FlurryMetrics(MobileAnalytics& service, const std::string& key, const std::string& version,
                             const std::string& userId)
    : mService(service) {
    startSession(key, version, userId);
}

void FlurryMetrics::startSession(const std::string& key, const std::string& version, const std::string& userId) {
    if (key.empty())
        return;
    mService.setAppVersion(version);
    // The exchange lets the first call with a key through. Later calls, such as another login,
    // just update version and user, and their key is not used.
    if (!std::exchange(mSessionStarted, true))
        mService.startSession(key);
    mService.setUserId(userId);
    PKDebug::log(PKDebug::CHANNEL_TRACK, "\nFLURRY SESSION STARTED:\n\t appVersion: {}\n\t userID: {}", version,
                 userId);
}

void FlurryMetrics::sendEvent(const std::string& event, const ValueMap& params) {
    mService.logEvent(event, params);
    traceEvent(event, params);
}

void FlurryMetrics::traceEvent(const std::string& event, const ValueMap& params) {
    PKDebug::log(PKDebug::CHANNEL_TRACK, "\nFLURRY EVENT:\n\t event ID: {}\n\t params: ", event);
    PKDebug::traceChObject(PKDebug::CHANNEL_TRACK, params, "\t\t");
}

} // namespace vespry
