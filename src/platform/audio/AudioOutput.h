#pragma once

#include <memory>
#include <optional>

namespace vespry {

class Sound;

/// One sound being played. Destroying the voice silences it.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setVolume(double volume) = 0;
    /// Milliseconds into the sound; nothing once it has played to its end.
    virtual std::optional<double> positionMs() const = 0;
};

struct PlayOptions {
    /// Where the sound, and each repetition of it, starts.
    double startMs = 0;
    /// How many extra times it plays; a negative number counts as 0.
    int repeats = 0;
    /// 0 to 1.
    double volume = 1;
};

/// Where sound goes: a sound card, or nowhere. It must outlive its voices.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual std::unique_ptr<Voice> play(std::shared_ptr<const Sound> sound, const PlayOptions& options) = 0;
};

} // namespace vespry
