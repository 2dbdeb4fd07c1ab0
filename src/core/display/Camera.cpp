/*
 * Computes the container's position afresh from focus, tracked point and scale, easing the last
 * two towards their targets in each update. Setters of the focus and the end of a shake reposition
 * at once; new targets and zooms wait for update.
 */
#include "core/display/Camera.h"

#include "base/Random.h"
#include "engine/display/Stage.h"

#include <cmath>

namespace vespry {

namespace {
/// The share of the remaining way that following and zooming cover in a frame.
constexpr double STEP = 0.1;
// Easing alone would never arrive, so the last bit is jumped.
constexpr double ZOOM_SNAP = 0.01;
} // namespace

Camera::Camera(DisplayObject& container, const Stage& stage, Random& random)
    : mContainer(container), mStage(stage), mRandom(random) {}

void Camera::setFocusPosition(Point position) {
    mFocusPosition = position;
    goHome();
}

void Camera::follow(const std::shared_ptr<DisplayObject>& target) {
    mTarget = target;
}

void Camera::follow(Point target) {
    mTarget.reset();
    mTargetPosition = target;
}

void Camera::shake(double amount, int frames) {
    if (frames <= 0) {
        stopShaking();
        return;
    }
    // With 0.1 over 5 frames the decay is 0.02: update jolts by up to 0.08, 0.06, 0.04 and 0.02,
    // then rests at home.
    mShakeDecay = amount / frames;
    mShakeFramesLeft = frames;
}

void Camera::stopShaking() {
    mShakeFramesLeft = 0;
    goHome();
}

void Camera::update() {
    if (const auto target = mTarget.lock(); target && target->isWithin(mContainer))
        mTargetPosition = target->parent()->transformTo(mContainer).apply(target->position());
    mTracked = mTracked + (mTargetPosition - mTracked) * STEP;

    const double scale = mContainer.scaleX() + (mZoom - mContainer.scaleX()) * STEP;
    mContainer.setScale(std::abs(mZoom - scale) < ZOOM_SNAP ? mZoom : scale);
    // After scaling, because the position depends on the scale, and before the jolt, so that jolts
    // do not add up.
    goHome();

    if (mShakeFramesLeft > 0 && --mShakeFramesLeft > 0) {
        const double intensity = mShakeDecay * mShakeFramesLeft;
        const Point jolt{mRandom.between(-intensity, intensity) * mStage.stageWidth(),
                         mRandom.between(-intensity, intensity) * mStage.stageHeight()};
        mContainer.setPosition(mContainer.position() + jolt);
    }
}

void Camera::goHome() {
    if (const Sprite* parent = mContainer.parent())
        mContainer.setPosition(parent->globalToLocal(mFocusPosition) - mTracked * mContainer.scaleX());
}

} // namespace vespry
