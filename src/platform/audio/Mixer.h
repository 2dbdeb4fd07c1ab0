#pragma once

#include "platform/audio/AudioOutput.h"

#include <mutex>
#include <span>
#include <vector>

namespace vespry {

/// Decodes its voices as they play and sums them into one stereo stream, which another thread may pull.
///
/// SDL_mixer streams one track at a time and must hold all others unpacked, whereas the game fades one track out over
/// the next and resumes any sound in its middle.
class Mixer : public AudioOutput {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    std::unique_ptr<Voice> play(std::shared_ptr<const Sound> sound, const PlayOptions& options) override;

    /// Overwrites `samples` with the next left and right samples in turn.
    void mix(std::span<float> samples);

private:
    class StreamedVoice;

    std::mutex mMutex;
    std::vector<StreamedVoice*> mVoices;
    std::vector<float> mScratch;
};

} // namespace vespry
