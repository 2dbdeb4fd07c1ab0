#pragma once

#include <chrono>
#include <cstdint>

namespace vespry {

/// The two times the game knows: a steady one that starts at 0, and the date.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the start. It never runs backwards.
    virtual std::chrono::microseconds elapsed() const = 0;
    /// Milliseconds since 1 January 1970, UTC.
    virtual std::int64_t wallMs() const = 0;

    std::int64_t nowMs() const { return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed()).count(); }
    double nowSeconds() const { return std::chrono::duration<double>(elapsed()).count(); }
};

} // namespace vespry
