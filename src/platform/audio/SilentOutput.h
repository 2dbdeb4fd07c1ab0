#pragma once

#include "platform/audio/AudioOutput.h"

namespace vespry {

class Clock;

/// Plays nothing, but takes as long over it as the sound would, so that the game runs the same without a sound card.
class SilentOutput final : public AudioOutput {
public:
    explicit SilentOutput(const Clock& clock) : mClock(clock) {}

    std::unique_ptr<Voice> play(std::shared_ptr<const Sound> sound, const PlayOptions& options) override;

private:
    const Clock& mClock;
};

} // namespace vespry
