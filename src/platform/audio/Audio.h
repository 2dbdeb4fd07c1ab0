#pragma once

#include "base/Signal.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundChannel.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vespry {

/// Plays sounds on a limited number of channels.
class Audio {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;

    explicit Audio(std::unique_ptr<AudioOutput> output);
    ~Audio();

    /// None when the sound is none or every channel is busy.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, const PlayOptions& options = {});
    /// Oldest first.
    std::vector<std::shared_ptr<SoundChannel>> playingChannels() const;

    /// Announces the completions.
    void poll();

    Signal<const SoundChannel&> started;

private:
    std::unique_ptr<AudioOutput> mOutput;
    std::vector<std::shared_ptr<SoundChannel>> mChannels;
};

} // namespace vespry
