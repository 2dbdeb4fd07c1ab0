/*
 * Takes elapsed time from the steady clock, counted from this object's construction, and the date
 * from the system clock, so setting the machine's date moves `wallMs` but leaves `elapsed` and
 * what is timed by it alone.
 */
#pragma once

#include "platform/time/Clock.h"

namespace vespry {

/// The machine's real time.
class SystemClock final : public Clock {
public:
    std::chrono::microseconds elapsed() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mStart);
    }

    std::int64_t wallMs() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }

private:
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

} // namespace vespry
