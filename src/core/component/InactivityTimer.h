#pragma once

#include "base/Lifetime.h"

#include <cstdint>
#include <optional>

namespace vespry {

/// Counts the time since the player last touched the stage or pressed a key, and goes off once each time it is armed.
class InactivityTimer {
public:
    /// Sets the interval and arms the timer.
    void start(std::int64_t intervalMs);
    /// Counts from 0 again. A timer that was never started still never goes off.
    void arm();
    /// True in the one frame in which the interval is reached.
    bool advance(int dt);

private:
    std::optional<std::int64_t> mIntervalMs;
    std::int64_t mIdleMs = 0;
    bool mArmed = false;
    Lifetime mListening;
};

} // namespace vespry
