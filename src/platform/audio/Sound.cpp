/*
 * Turns Ogg data into a sound, with a decoder opened only to check and measure it.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/OggDecoder.h"

#include <stdexcept>
#include <utility>

namespace vespry {

std::shared_ptr<Sound> Sound::fromOgg(std::string ogg, std::string name) {
    const auto decoder = OggDecoder::open(ogg);
    if (!decoder)
        throw std::runtime_error(name + " is not an Ogg Vorbis sound");
    // The decoder merely views `ogg`, so the length has to be read before the data is moved away.
    const double lengthMs = decoder->lengthMs();
    return std::make_shared<Sound>(std::move(name), lengthMs, std::move(ogg));
}

Sound::Sound(std::string name, double lengthMs, std::string ogg)
    : mName(std::move(name)), mLengthMs(lengthMs), mOgg(std::move(ogg)) {}

} // namespace vespry
