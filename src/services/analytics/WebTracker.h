#pragma once

#include <string>

namespace vespry {

/// One account's tracker at the web analytics service.
class WebTracker {
public:
    virtual ~WebTracker() = default;

    /// Whether the event was taken. A value of NaN is none.
    virtual bool trackEvent(const std::string& category, const std::string& action, const std::string& label,
                            double value) = 0;
    virtual void trackPageview(const std::string& path) = 0;
};

} // namespace vespry
