#pragma once

#include "base/Numbers.h"
#include "engine/display/FrameClip.h"

namespace vespry {

/// A ring that is drawn around what the player should look at, over and over. Its owner puts it on the clock.
class TutorialCircle final : public FrameClip {
public:
    /// Seconds from one start of the clip to the next.
    static constexpr double ANIMATION_CICLE_LENGTH = 2;

    using FrameClip::FrameClip;

    /// Keeps the ring transparent for that long; the cycles count from then on.
    void setDelay(double seconds);
    void advanceTime(double seconds) override;

private:
    void replay();

    double mElapsed = NOT_A_NUMBER;
    double mDelay = NOT_A_NUMBER;
};

} // namespace vespry
