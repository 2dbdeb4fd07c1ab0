#pragma once

#include "base/Lifetime.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vespry {

class Clock;

/// Names a pending timer. Ids are never reused, so cancelling a stale one is harmless.
enum class TimerId : std::uint64_t { None = 0 };

/// One-shot timers on the steady clock. They fire between frames, earliest first, and keep running while the display
/// is stopped. A timer whose owner's lifetime has ended does not fire.
class Timers {
public:
    explicit Timers(const Clock& clock);
    ~Timers();

    TimerId after(const Lifetime& owner, double delayMs, std::function<void()> callback);
    /// Calls back before the next frame, never from inside this call.
    TimerId nextFrame(const Lifetime& owner, std::function<void()> callback);
    void cancel(TimerId id);
    bool isPending(TimerId id) const;

    /// Fires what is due. Timers set by the callbacks wait for the next call.
    void fireDue();

private:
    struct Timer;

    const Clock& mClock;
    std::vector<Timer> mTimers;
    std::uint64_t mLastId = 0;
};

} // namespace vespry
