/*
 * Connects the mixer to SDL's audio device, or falls back to silence when that fails. Once the
 * device is unpaused, SDL calls `fill` on a thread of its own whenever it needs another block.
 */
#include "platform/audio/SoundCard.h"

#include "base/Log.h"
#include "platform/audio/SilentOutput.h"
#include "platform/desktop/QuietStandardError.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace vespry {

namespace {

/// 12 ms: short enough for a click to be heard with its picture.
constexpr Uint16 BLOCK_FRAMES = 512;

} // namespace

std::unique_ptr<AudioOutput> SoundCard::openOrGoSilent(const Clock& clock) {
    try {
        // Goes out of scope before the handler runs, so standard error is back when the warning is
        // logged.
        const QuietStandardError quiet;
        return std::make_unique<SoundCard>();
    } catch (const std::runtime_error& error) {
        Log::warning("no sound card ({}); playing without sound", error.what());
        return std::make_unique<SilentOutput>(clock);
    }
}

SoundCard::SoundCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    SDL_AudioSpec format{};
    format.freq = SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = CHANNELS;
    format.samples = BLOCK_FRAMES;
    format.callback = &SoundCard::fill;
    format.userdata = this;
    mDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (mDevice == 0) {
        // Copied first, as shutting SDL's audio down may change its error text. The destructor
        // doesn't run after a throw, so the subsystem is released here.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    SDL_PauseAudioDevice(mDevice, 0);
}

SoundCard::~SoundCard() {
    // Closing ends the callbacks while the mixer they use still exists.
    SDL_CloseAudioDevice(mDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::fill(void* card, std::uint8_t* buffer, int bytes) {
    static_cast<SoundCard*>(card)->mix(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

} // namespace vespry
