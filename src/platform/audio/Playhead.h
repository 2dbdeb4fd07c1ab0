#pragma once

#include "platform/audio/AudioOutput.h"

#include <cmath>
#include <optional>

namespace vespry {

/// Where in a sound a voice is after playing for `playedMs`, repetitions included; nothing after the last one.
inline std::optional<double> playheadMs(double playedMs, double lengthMs, const PlayOptions& options) {
    const double passMs = lengthMs - options.startMs;
    if (playedMs >= passMs * (options.repeats + 1.0))
        return std::nullopt;
    return options.startMs + std::fmod(playedMs, passMs);
}

} // namespace vespry
