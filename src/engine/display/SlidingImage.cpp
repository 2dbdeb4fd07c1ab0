/*
 * Slides an image along one axis in repeated cycles. play() puts it on the engine's animation
 * clock, and advanceTime() adds up the time, eases the image along its stroke and then lets it
 * rest until the cycle is over.
 */
#include "engine/display/SlidingImage.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"

#include <utility>

namespace vespry {

namespace {

/// Slow at both ends and fastest in the middle.
double smoothstep(double ratio) {
    return ratio * ratio * (3 - 2 * ratio);
}

} // namespace

SlidingImage::SlidingImage(TexturePtr texture, Stroke stroke) : Image(std::move(texture)), mStroke(stroke) {}

void SlidingImage::setX(double x) {
    if (mStroke.axis == Axis::X)
        mHome = x;
    Image::setX(x);
}

void SlidingImage::setY(double y) {
    if (mStroke.axis == Axis::Y)
        mHome = y;
    Image::setY(y);
}

void SlidingImage::play() {
    mElapsed = 0;
    Engine::current().clock().add(*this);
}

void SlidingImage::stop() {
    Engine::current().clock().remove(*this);
}

void SlidingImage::advanceTime(double seconds) {
    mElapsed += seconds;
    if (mElapsed < mStroke.seconds)
        place(mHome + smoothstep(mElapsed / mStroke.seconds) * mStroke.travel);
    else if (mElapsed > mStroke.cycleSeconds)
        mElapsed -= mStroke.cycleSeconds;
}

void SlidingImage::place(double along) {
    // Goes round this class's own setters, which would take each step as a new starting place and
    // make the slide run away from its home.
    if (mStroke.axis == Axis::X)
        Image::setX(along);
    else
        Image::setY(along);
}

} // namespace vespry
