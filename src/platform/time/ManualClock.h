#pragma once

#include "platform/time/Clock.h"

#include <atomic>

namespace vespry {

/// A clock that moves only when told to. Other threads, such as an embedded server's, may read it.
class ManualClock final : public Clock {
public:
    /// Noon UTC on 15 May 2024.
    static constexpr std::int64_t DEFAULT_WALL_MS = 1'715'774'400'000;

    explicit ManualClock(std::int64_t wallMs = DEFAULT_WALL_MS) : mWallAtStartMs(wallMs) {}

    std::chrono::microseconds elapsed() const override { return std::chrono::microseconds(mElapsed.load()); }
    std::int64_t wallMs() const override { return mWallAtStartMs + nowMs(); }

    void advance(std::chrono::microseconds time) { mElapsed += time.count(); }
    /// Changes the date, as a player can, and leaves the steady time alone.
    void setWallMs(std::int64_t wallMs) { mWallAtStartMs = wallMs - nowMs(); }

private:
    std::atomic<std::int64_t> mElapsed = 0;
    std::atomic<std::int64_t> mWallAtStartMs;
};

} // namespace vespry
