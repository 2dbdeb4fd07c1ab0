#pragma once

#include "platform/audio/Mixer.h"

#include <cstdint>
#include <memory>

namespace vespry {

class Clock;

/// A mixer that the default audio device pulls from.
class SoundCard final : public Mixer {
public:
    /// Without a sound card this warns, and answers an output that is silent.
    static std::unique_ptr<AudioOutput> openOrGoSilent(const Clock& clock);

    /// Throws when there is no device.
    SoundCard();
    ~SoundCard() override;

private:
    static void fill(void* card, std::uint8_t* buffer, int bytes);

    std::uint32_t mDevice = 0;
};

} // namespace vespry
