#pragma once

#include "base/Signal.h"
#include "platform/audio/AudioOutput.h"

#include <memory>

namespace vespry {

/// One playing of a sound. It plays on whether or not anyone keeps the channel.
class SoundChannel {
public:
    /// An idle channel.
    SoundChannel() = default;
    SoundChannel(AudioOutput& output, std::shared_ptr<const Sound> sound, const PlayOptions& options);

    /// None for a channel that never played, and once it has stopped or ended.
    const std::shared_ptr<const Sound>& sound() const { return mSound; }
    bool isPlaying() const { return mVoice != nullptr; }
    /// Milliseconds into the sound. It stays where the channel was stopped, or at the sound's length after its end.
    double positionMs() const;
    double volume() const { return mVolume; }
    /// Clamped to 0 to 1.
    void setVolume(double volume);
    /// A stopped channel never completes.
    void stop();

    /// The sound has ended by itself. Announced between frames.
    Signal<> completed;

private:
    friend class Audio;

    void completeIfEnded();

    std::shared_ptr<const Sound> mSound;
    std::unique_ptr<Voice> mVoice;
    double mVolume = 1;
    double mFinalPositionMs = 0;
};

} // namespace vespry
