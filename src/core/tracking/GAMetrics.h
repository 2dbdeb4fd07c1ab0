#pragma once

#include "base/Numbers.h"
#include "base/Singleton.h"
#include "services/analytics/WebTracker.h"

#include <memory>
#include <optional>
#include <string>

namespace vespry {

/// Reports to the web analytics service, under the account that the hosting page names. Without one it does nothing.
class GAMetrics : public Singleton<GAMetrics> {
public:
    static std::optional<std::string> getWebID();

    /// Whether the event was taken.
    bool registerEvent(const std::string& category, const std::string& action, const std::string& label = "",
                       double value = NOT_A_NUMBER, bool goal = false);
    void registerGoal(const std::string& category, const std::string& action, const std::string& label = "");
    void destroy() { mTracker.reset(); }

private:
    friend class Singleton<GAMetrics>;
    GAMetrics();

    std::unique_ptr<WebTracker> mTracker;
};

} // namespace vespry
