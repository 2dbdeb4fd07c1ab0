/*
 * Bobs the arrow between its home height and 20 above it, on a curve worked out from the elapsed
 * time at each tick. setVisible puts it on the clock or takes it off, and setDelay restarts that
 * time.
 */
#include "slots/controls/TutorialArrow.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"

#include <cmath>

namespace vespry {

namespace {

constexpr double BOB_HEIGHT = 20;
constexpr double BOB_RADIANS_PER_SECOND = 6;
/// Below 1, the arrow lingers at the top and dips quickly.
constexpr double BOB_CURVE = 0.4;

} // namespace

TutorialArrow::TutorialArrow(TexturePtr texture) : Image(std::move(texture)) {
    setTouchable(false);
    setPivot(width() / 2, height());
}

void TutorialArrow::setY(double y) {
    mHomeY = y;
    Image::setY(y);
}

void TutorialArrow::setVisible(bool visible) {
    Image::setVisible(visible);
    // Removed first, so that showing it twice does not leave it on the clock twice.
    Engine::current().clock().remove(*this);
    if (visible)
        Engine::current().clock().add(*this);
}

void TutorialArrow::setDelay(double seconds) {
    mDelay = seconds;
    mElapsed = 0;
    setAlpha(0);
}

void TutorialArrow::advanceTime(double seconds) {
    mElapsed += seconds;
    if (mElapsed > mDelay && alpha() == 0)
        setAlpha(1);
    // The swing runs from 0 to 1. At 0.5 the curve gives about 0.76, which lifts the arrow some 15
    // of its 20.
    const double swing = (1 + std::sin(BOB_RADIANS_PER_SECOND * mElapsed)) / 2;
    Image::setY(mHomeY - BOB_HEIGHT * std::pow(swing, BOB_CURVE));
}

} // namespace vespry
