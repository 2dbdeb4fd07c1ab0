#pragma once

#include "core/notification/NotifyReceiver.h"

#include <optional>
#include <string>

namespace vespry {

/// What start-up and the persistence facade ask of the router of analytics events. Events go to it as tasks.
class IMetricsRouter : public NotifyReceiver {
public:
    /// "mobile" or "web".
    virtual void setCRMDevice(const std::string& kind) = 0;
    virtual void setCRMEnvironment(int environment) = 0;
    /// None while the tracking back-end does not run.
    virtual std::optional<std::string> getCRMUserID() const = 0;
};

} // namespace vespry
