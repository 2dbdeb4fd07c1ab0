#pragma once

#include <string>

namespace vespry {

class CMessageCenter;

/// What the machine screen asks of the tutorial script that it runs.
class IMachineTutorial {
public:
    virtual ~IMachineTutorial() = default;

    virtual void setMessageCenter(CMessageCenter* center) = 0;
    virtual void load() = 0;
    /// `dt` is in milliseconds.
    virtual void update(int dt) = 0;
    /// Of its group of steps.
    virtual std::string getName() const = 0;
    virtual void destroy() = 0;
};

} // namespace vespry
