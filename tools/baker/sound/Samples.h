#pragma once

#include "baker/common/Files.h"

#include <vector>

namespace vespry::baker {

/// A stretch of stereo sound. Levels are in decibels, 0 being full scale.
class Samples {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Reads interleaved 32-bit floats.
    static Samples loadRaw(const Path& file);

    /// Writes interleaved 16-bit integers.
    void saveRaw(const Path& file) const;

    double seconds() const;
    double peak() const;

    /// The level of the mean square.
    double loudness() const;

    void amplify(double decibels);
    void mixIn(const Samples& other);

    /// Cuts to this length, and mixes what rings on past the end into the start, as the next pass would hear it.
    void foldIntoLoop(double seconds);

    /// Fades out and drops what follows the last sample louder than `level`.
    void trimTail(double level);

private:
    std::vector<float> mValues;
};

} // namespace vespry::baker
