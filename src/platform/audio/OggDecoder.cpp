/*
 * Decodes an Ogg Vorbis file held in memory into interleaved stereo floats. vorbisfile does the
 * decoding and fetches its bytes through the three static callbacks, which act on mOgg and mOffset
 * like a file and its position. The other methods need a decoder that came from open.
 */
#include "platform/audio/OggDecoder.h"

#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace vespry {

namespace {

constexpr double MS_PER_SECOND = 1000;
constexpr int WHOLE_FILE = -1;

} // namespace

OggDecoder::OggDecoder(std::string_view ogg) : mOgg(ogg), mFile(std::make_unique<OggVorbis_File>()) {}

OggDecoder::~OggDecoder() {
    ov_clear(mFile.get());
}

std::unique_ptr<OggDecoder> OggDecoder::open(std::string_view ogg) {
    // Created on the heap before opening, because vorbisfile keeps this address and hands it to
    // the callbacks later. There is no close callback, as nothing needs closing.
    std::unique_ptr<OggDecoder> decoder(new OggDecoder(ogg));
    const ov_callbacks source{&readSource, &seekSource, nullptr, &tellSource};
    if (ov_open_callbacks(decoder.get(), decoder->mFile.get(), nullptr, 0, source) != 0)
        return nullptr;
    return decoder;
}

int OggDecoder::sampleRate() const {
    return static_cast<int>(ov_info(mFile.get(), WHOLE_FILE)->rate);
}

double OggDecoder::lengthMs() const {
    return ov_time_total(mFile.get(), WHOLE_FILE) * MS_PER_SECOND;
}

bool OggDecoder::seek(double positionMs) {
    return ov_time_seek(mFile.get(), positionMs / MS_PER_SECOND) == 0;
}

std::size_t OggDecoder::readStereo(std::span<float> samples) {
    float** channels = nullptr;
    // A hole is a gap in the data, after which decoding can go on, so it is skipped. The end and
    // other errors both give 0.
    long frames = OV_HOLE;
    while (frames == OV_HOLE)
        frames = ov_read_float(mFile.get(), &channels, static_cast<int>(samples.size() / 2), nullptr);
    if (frames <= 0)
        return 0;

    const float* left = channels[0];
    // Mono is copied to both sides; channels beyond the second are ignored.
    const float* right = ov_info(mFile.get(), WHOLE_FILE)->channels > 1 ? channels[1] : left;
    std::size_t count = 0;
    for (long frame = 0; frame < frames; ++frame) {
        samples[count++] = left[frame];
        samples[count++] = right[frame];
    }
    return count;
}

std::size_t OggDecoder::readSource(void* buffer, std::size_t size, std::size_t count, void* decoder) {
    auto& self = *static_cast<OggDecoder*>(decoder);
    // At the end this copies nothing, and the 0 returned means end of file. The offset must never
    // exceed the size, or copy throws; seekSource sees to that.
    const std::size_t copied = self.mOgg.copy(static_cast<char*>(buffer), size * count, self.mOffset);
    self.mOffset += copied;
    return copied / size;
}

int OggDecoder::seekSource(void* decoder, long offset, int origin) {
    auto& self = *static_cast<OggDecoder*>(decoder);
    const auto size = static_cast<long>(self.mOgg.size());
    const long target = offset + (origin == SEEK_END ? size : origin == SEEK_CUR ? tellSource(decoder) : 0);
    // The end itself is a valid target. A refused seek leaves the position unchanged.
    if (target < 0 || target > size)
        return -1;
    self.mOffset = static_cast<std::size_t>(target);
    return 0;
}

long OggDecoder::tellSource(void* decoder) {
    return static_cast<long>(static_cast<OggDecoder*>(decoder)->mOffset);
}

} // namespace vespry
