#pragma once

#include "services/analytics/MobileAnalytics.h"
#include "services/analytics/WebTracker.h"

namespace vespry {

/// Stands in for both analytics services: it writes what they would receive to a file in the storage directory, a line
/// of JSON each. The key is never written.
class LocalAnalytics final : public MobileAnalytics, public WebTracker {
public:
    static constexpr char FILE_NAME[] = "analytics.log";

    void setAppVersion(const std::string& version) override { mVersion = version; }
    void startSession(const std::string&) override { mSessionStarted = true; }
    void setUserId(const std::string& userId) override { mUserId = userId; }
    /// As with the service, an event outside a session is lost.
    void logEvent(const std::string& name, const ValueMap& params) override;

    bool trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    double value) override;
    void trackPageview(const std::string& path) override;

private:
    std::string mVersion;
    std::string mUserId;
    bool mSessionStarted = false;
};

} // namespace vespry
