/*
 * Restarts the clip at a fixed interval once the delay is over, and tests whether the ring would
 * cover some words. Until setDelay is called, both times are not numbers, so the comparisons in
 * advanceTime fail and the clip is never restarted from here.
 */
#include "slots/controls/TutorialCircle.h"

#include <cmath>
#include <numbers>

namespace vespry {

namespace {

/// The points of the stroke looked at on each of its edges and along its middle.
constexpr int STROKE_POINTS = 72;

} // namespace

bool TutorialCircle::strokeCrosses(const Rect& drawn, const Rect& words) {
    // For a square of 80, the three ellipses looked at have radii of 29, 33 and 37.
    constexpr double MIDDLE = (STROKE_INNER + STROKE_OUTER) / 2;
    for (const double share : {STROKE_INNER, MIDDLE, STROKE_OUTER}) {
        for (int point = 0; point < STROKE_POINTS; ++point) {
            const double angle = 2 * std::numbers::pi * point / STROKE_POINTS;
            const Point offset{share * drawn.width * std::cos(angle), share * drawn.height * std::sin(angle)};
            if (words.contains(drawn.center() + offset))
                return true;
        }
    }
    return false;
}

void TutorialCircle::setDelay(double seconds) {
    mDelay = seconds;
    mElapsed = 0;
    setAlpha(0);
}

void TutorialCircle::advanceTime(double seconds) {
    FrameClip::advanceTime(seconds);
    mElapsed += seconds;
    if (mElapsed > mDelay && alpha() == 0) {
        replay();
        setAlpha(1);
    }
    if (mElapsed > mDelay + ANIMATION_CICLE_LENGTH) {
        replay();
        // Back to the delay and not to 0, so the next cycle starts without another wait.
        mElapsed = mDelay;
    }
}

void TutorialCircle::replay() {
    stop();
    play();
}

} // namespace vespry
