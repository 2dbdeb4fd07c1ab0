#pragma once

#include "base/Geometry.h"
#include "base/Numbers.h"
#include "engine/display/FrameClip.h"

namespace vespry {

/// A ring that is drawn around what the player should look at, over and over. Its owner puts it on the clock.
class TutorialCircle final : public FrameClip {
public:
    /// Seconds from one start of the clip to the next.
    static constexpr double ANIMATION_CICLE_LENGTH = 2;
    /// How far from its middle the ring's stroke is drawn, glow included, as shares of the size of its frames.
    static constexpr double STROKE_INNER = 29.0 / 80;
    static constexpr double STROKE_OUTER = 37.0 / 80;

    using FrameClip::FrameClip;

    /// Whether the ring, drawn to fill `drawn`, lays its stroke on any of `words`.
    static bool strokeCrosses(const Rect& drawn, const Rect& words);

    /// Keeps the ring transparent for that long; the cycles count from then on.
    void setDelay(double seconds);
    void advanceTime(double seconds) override;

private:
    void replay();

    double mElapsed = NOT_A_NUMBER;
    double mDelay = NOT_A_NUMBER;
};

} // namespace vespry
