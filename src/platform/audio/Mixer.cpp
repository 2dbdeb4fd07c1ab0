/*
 * Mixes any number of compressed sounds into one stereo stream, decoding each just ahead of need.
 * A voice enters the mixer's list when it is constructed and leaves it when destroyed; mix, under
 * the same mutex, has each listed voice add its next block. Within a voice, data goes from the
 * decoder through a resampler into the shared scratch buffer and then, scaled by the gain, into
 * the output.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/OggDecoder.h"
#include "platform/audio/Playhead.h"
#include "platform/audio/Sound.h"

#include <SDL_audio.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

namespace vespry {

namespace {

constexpr std::size_t DECODE_CHUNK_SAMPLES = 2048;
// Counts left and right separately, as mPlayedSamples does: 44100 * 2 / 1000 = 88.2.
constexpr double SAMPLES_PER_MS = Mixer::SAMPLE_RATE * Mixer::CHANNELS / 1000.0;

} // namespace

/// Belongs to the game's thread, which touches only its atomics; the rest is the mixing thread's.
class Mixer::StreamedVoice final : public Voice {
public:
    StreamedVoice(Mixer& mixer, std::shared_ptr<const Sound> sound, const PlayOptions& options)
        : mMixer(mixer),
          mSound(std::move(sound)),
          mOptions(options),
          mPassesLeft(options.repeats + 1L),
          mGain(static_cast<float>(options.volume)),
          mVolume(mGain) {
        // The members are ready by now, so a mix that starts right after the push finds a complete
        // voice.
        const std::lock_guard lock(mMixer.mMutex);
        mMixer.mVoices.push_back(this);
    }

    ~StreamedVoice() override {
        // Waits for a running mix to finish. Without the lock the mixing thread could use a voice
        // whose members are being destroyed.
        const std::lock_guard lock(mMixer.mMutex);
        std::erase(mMixer.mVoices, this);
    }

    void setVolume(double volume) override { mVolume = static_cast<float>(volume); }

    std::optional<double> positionMs() const override {
        return playheadMs(static_cast<double>(mPlayedSamples) / SAMPLES_PER_MS, mSound->lengthMs(), mOptions);
    }

    void addTo(std::span<float> samples, std::span<float> scratch) {
        const std::size_t count = pull(scratch);
        // A change of volume is spread over the block, or a fade would crackle.
        const float volume = mVolume;
        // From gain 1 to volume 0 over a block of 4 samples the step is -0.25, giving factors 1,
        // 0.75, 0.5 and 0.25; the next block starts at 0.
        const float gainStep = (volume - mGain) / static_cast<float>(samples.size());
        for (std::size_t i = 0; i < count; ++i)
            samples[i] += scratch[i] * (mGain + gainStep * static_cast<float>(i));
        mGain = volume;
        // Advances by the whole block even if fewer samples came, so the position runs on after
        // the data ends. It also keeps pull from trying to open a sound again after the first
        // block.
        mPlayedSamples += samples.size();
    }

private:
    std::size_t pull(std::span<float> samples) {
        // Opening takes about a millisecond, which is better spent here than in a frame.
        if (mPlayedSamples == 0)
            open();
        if (!mResampler)
            return 0;
        const auto bytes = static_cast<int>(samples.size_bytes());
        while (mDecoder && SDL_AudioStreamAvailable(mResampler.get()) < bytes)
            decodeChunk();
        // The result is in bytes and negative on failure, which counts as no samples.
        const int received = SDL_AudioStreamGet(mResampler.get(), samples.data(), bytes);
        return static_cast<std::size_t>(std::max(received, 0)) / sizeof(float);
    }

    void open() {
        mDecoder = OggDecoder::open(mSound->ogg());
        if (mDecoder && beginPass()) {
            mResampler.reset(SDL_NewAudioStream(AUDIO_F32SYS, CHANNELS, mDecoder->sampleRate(), AUDIO_F32SYS, CHANNELS,
                                                SAMPLE_RATE));
        }
    }

    // With 2 repeats the counter starts at 3: open takes the first pass, decodeChunk the other
    // two, and the next call fails.
    bool beginPass() { return mPassesLeft-- > 0 && mDecoder->seek(mOptions.startMs); }

    void decodeChunk() {
        std::array<float, DECODE_CHUNK_SAMPLES> chunk;
        std::size_t count = mDecoder->readStereo(chunk);
        // An empty read means the pass is over. The next one is tried just once per call, so a
        // pass that yields nothing ends the voice instead of looping under the lock.
        if (count == 0 && beginPass())
            count = mDecoder->readStereo(chunk);
        if (count > 0) {
            SDL_AudioStreamPut(mResampler.get(), chunk.data(), static_cast<int>(count * sizeof(float)));
        } else {
            // Makes the resampler release the tail it holds back for converting. Dropping the
            // decoder then ends the loop in pull.
            SDL_AudioStreamFlush(mResampler.get());
            mDecoder.reset();
        }
    }

    Mixer& mMixer;
    const std::shared_ptr<const Sound> mSound;
    const PlayOptions mOptions;
    long mPassesLeft;
    float mGain;
    std::unique_ptr<OggDecoder> mDecoder;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> mResampler{nullptr, &SDL_FreeAudioStream};
    std::atomic<float> mVolume;
    std::atomic<std::size_t> mPlayedSamples = 0;
};

std::unique_ptr<Voice> Mixer::play(std::shared_ptr<const Sound> sound, const PlayOptions& options) {
    return std::make_unique<StreamedVoice>(*this, std::move(sound), options);
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    const std::lock_guard lock(mMutex);
    // One buffer serves the voices in turn; old contents don't matter, since addTo reads just the
    // samples that pull delivered.
    mScratch.resize(samples.size());
    for (StreamedVoice* voice : mVoices)
        voice->addTo(samples, mScratch);
    // Clamped after the sum, since voices that fit alone may not fit together: 0.8 + 0.7 gives 1.
    for (float& sample : samples)
        sample = std::clamp(sample, -1.0F, 1.0F);
}

} // namespace vespry
