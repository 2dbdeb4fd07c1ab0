/*
 * Swings the image's scale between 0.9 and 1.1 times the scale last set from outside, which the
 * overridden setters record.
 */
#include "slots/controls/TutorialGlow.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"

#include <cmath>

namespace vespry {

namespace {

constexpr double SWELL = 0.1;
constexpr double SWELL_RADIANS_PER_SECOND = 3;

} // namespace

void TutorialGlow::onCreate() {
    Engine::current().clock().add(*this);
}

void TutorialGlow::setScaleX(double scale) {
    mBaseScale.x = scale;
    Image::setScaleX(scale);
}

void TutorialGlow::setScaleY(double scale) {
    mBaseScale.y = scale;
    Image::setScaleY(scale);
}

void TutorialGlow::advanceTime(double seconds) {
    mElapsed += seconds;
    const double factor = 1 + SWELL * std::sin(SWELL_RADIANS_PER_SECOND * mElapsed);
    // Image's own setter is called, because the override would store the swollen scale as the new
    // base and the factor would pile up.
    Image::setScaleX(mBaseScale.x * factor);
    Image::setScaleY(mBaseScale.y * factor);
}

} // namespace vespry
