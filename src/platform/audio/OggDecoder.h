#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace vespry {

/// Decodes Ogg Vorbis from memory, a little at a time. The data must outlive the decoder.
class OggDecoder {
public:
    /// None when the data isn't Ogg Vorbis.
    static std::unique_ptr<OggDecoder> open(std::string_view ogg);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int sampleRate() const;
    double lengthMs() const;
    /// False when the position lies outside the sound.
    bool seek(double positionMs);
    /// Fills the front of `samples` with left and right samples in turn. Answers how many; 0 at the end.
    std::size_t readStereo(std::span<float> samples);

private:
    explicit OggDecoder(std::string_view ogg);

    static std::size_t readSource(void* buffer, std::size_t size, std::size_t count, void* decoder);
    static int seekSource(void* decoder, long offset, int origin);
    static long tellSource(void* decoder);

    std::string_view mOgg;
    std::size_t mOffset = 0;
    std::unique_ptr<OggVorbis_File> mFile;
};

} // namespace vespry
