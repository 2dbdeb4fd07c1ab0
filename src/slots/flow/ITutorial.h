#pragma once

#include <string>

namespace vespry {

class CMessageCenter;

/// What the lobby and the machine screen ask of the tutorial script that they run.
class ITutorial {
public:
    virtual ~ITutorial() = default;

    virtual void setMessageCenter(CMessageCenter* center) = 0;
    virtual void load() = 0;
    /// `dt` is in milliseconds.
    virtual void update(int dt) = 0;
    /// Of its group of steps.
    virtual std::string getName() const = 0;
    virtual void sendTrackingNotification(const std::string& label) = 0;
    virtual void destroy() = 0;
};

} // namespace vespry
