#pragma once

#include "base/Value.h"

#include <string>

namespace vespry {

/// The mobile analytics service.
class MobileAnalytics {
public:
    virtual ~MobileAnalytics() = default;

    virtual void setAppVersion(const std::string& version) = 0;
    virtual void startSession(const std::string& key) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void logEvent(const std::string& name, const ValueMap& params) = 0;
};

} // namespace vespry
