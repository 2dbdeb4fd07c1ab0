/*
 * Changes a cell's opacity or scale for a limited time and puts it back when its owner calls
 * removeEffect; nothing here ends by itself.
 */
#include "slots/machine/reels/FigureEffect.h"

#include "engine/display/DisplayObject.h"

#include <cmath>

namespace vespry {

namespace {

constexpr double DARK_ALPHA = 0.6;
constexpr double BOUNCE_STRENGTH = 0.5;
constexpr double BOUNCE_RADIANS_PER_SECOND = 5;

double swellAt(double seconds) {
    const double phase = BOUNCE_RADIANS_PER_SECOND * seconds;
    // The guard avoids dividing by zero at the start. After 0.2 seconds the phase is 1 and the
    // swell 0.5 * 0.819 * 0.708 / 1, about 0.29.
    return phase > 0 ? BOUNCE_STRENGTH * std::exp(-seconds) * std::pow(std::sin(phase), 2) / phase : 0;
}

} // namespace

FigureEffectDarken::FigureEffectDarken(DisplayObject& cell, unsigned duration) : FigureEffect(duration), mImage(cell) {
    mImage.setAlpha(DARK_ALPHA);
}

void FigureEffectDarken::removeEffect() {
    mImage.setAlpha(1);
}

FigureEffectBounce::FigureEffectBounce(DisplayObject& cell, unsigned duration)
    : FigureEffect(duration), mImage(cell), mOriginalScale(cell.scaleX()) {}

void FigureEffectBounce::logicUpdate(unsigned dt) {
    FigureEffect::logicUpdate(dt);
    if (isAlive())
        mImage.setScale(mOriginalScale * (1 + swellAt(mTTL / 1000.0)));
}

void FigureEffectBounce::removeEffect() {
    mImage.setScale(mOriginalScale);
}

} // namespace vespry
