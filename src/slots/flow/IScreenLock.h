#pragma once

namespace vespry {

/// What the flow asks of the component named SCREEN_LOCK.
class IScreenLock {
public:
    virtual ~IScreenLock() = default;

    /// Whether anybody holds the lock, even while it still fades in or out.
    virtual bool isScreenLocked() const = 0;
};

} // namespace vespry
