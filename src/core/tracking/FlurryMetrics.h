#pragma once

#include "base/Value.h"

#include <string>

namespace vespry {

class MobileAnalytics;

/// Reports to the mobile analytics service, whose own session it starts only once.
class FlurryMetrics {
public:
    FlurryMetrics(MobileAnalytics& service, const std::string& key, const std::string& version,
                  const std::string& userId);

    /// Does nothing without a key.
    void startSession(const std::string& key, const std::string& version, const std::string& userId);
    void sendEvent(const std::string& event, const ValueMap& params);
    /// Only logs.
    static void traceEvent(const std::string& event, const ValueMap& params);

private:
    MobileAnalytics& mService;
    bool mSessionStarted = false;
};

} // namespace vespry
