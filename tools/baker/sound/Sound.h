#pragma once

#include "baker/common/Files.h"
#include "baker/sound/Samples.h"

#include <string>

namespace vespry::baker {

class Cache;

/// A score (.abc) or a synthesiser recipe (.sox) that becomes an Ogg file. One whose name begins with "music" is a
/// seamless loop, any other an effect; each is brought to the level of its kind, so that music lies below effects.
class Sound {
public:
    static constexpr char OGG_FILE[] = "sound.ogg";
    static constexpr char SUMMARY_FILE[] = "summary.txt";

    explicit Sound(Path source);

    static bool isSource(const Path& file) { return file.extension() == ".abc" || file.extension() == ".sox"; }

    /// The cache entry with the Ogg file and a line on its length and levels.
    Path bake(Cache& cache) const;

    /// The finished samples. Throws std::invalid_argument if they are silent, faint or clipped.
    Samples render(const Path& scratchFolder) const;

private:
    Samples playScore(const Path& scratchFolder) const;
    Samples synthesise(const Path& scratchFolder) const;
    void level(Samples& samples) const;
    double extraGain() const;

    Path mSource;
    std::string mText;
    bool mIsLoop;
};

} // namespace vespry::baker
