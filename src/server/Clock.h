#pragma once

#include "server/Units.h"

#include <chrono>
#include <optional>

namespace vespry::server {

/// The wall clock, which a test may stop and move on.
class Clock {
public:
    Millis now() const {
        using namespace std::chrono;
        return mStoppedAt.value_or(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()) +
               mAdvance;
    }

    void stopAt(Millis time) {
        mStoppedAt = time;
        mAdvance = 0;
    }

    void advance(Millis length) { mAdvance += length; }

private:
    std::optional<Millis> mStoppedAt;
    Millis mAdvance = 0;
};

} // namespace vespry::server
