/*
 * Runs one voice from start to end and remembers where it finished. Without a voice the channel is
 * idle, stopped or ended.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Sound.h"

#include <algorithm>
#include <utility>

namespace vespry {

SoundChannel::SoundChannel(AudioOutput& output, std::shared_ptr<const Sound> sound, const PlayOptions& options)
    : mSound(std::move(sound)) {
    setVolume(options.volume);
    const double startMs = options.startMs > 0 ? std::min(options.startMs, mSound->lengthMs()) : 0;
    mVoice = output.play(mSound, {.startMs = startMs, .repeats = std::max(options.repeats, 0), .volume = mVolume});
}

double SoundChannel::positionMs() const {
    return mVoice ? mVoice->positionMs().value_or(mSound->lengthMs()) : mFinalPositionMs;
}

void SoundChannel::setVolume(double volume) {
    // Written so that NaN becomes 0 too.
    mVolume = volume > 0 ? std::min(volume, 1.0) : 0;
    if (mVoice)
        mVoice->setVolume(mVolume);
}

void SoundChannel::stop() {
    // Read while the voice and the sound are still there; a second stop keeps the first position.
    mFinalPositionMs = positionMs();
    mVoice.reset();
    // The sound may belong to a resource group that is unloaded before the channel goes.
    mSound.reset();
}

void SoundChannel::completeIfEnded() {
    if (!mVoice || mVoice->positionMs())
        return;
    // Stopping comes first, so listeners find the channel no longer playing and its position at
    // the sound's length.
    stop();
    completed.emit();
}

} // namespace vespry
