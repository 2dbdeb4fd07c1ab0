/*
 * Takes a grain through its states: `start` launches it on a tween of the shared clock, the end of
 * the tween opens the hold, and `update`, called by the owner, ends the hold and runs the fade. A
 * finished or stopped grain leaves its parent and reads as dead, which is how the owner knows that
 * it can be started again.
 */
#include "slots/shop/scratchcards/ScratchCardParticle.h"

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Quad.h"
#include "platform/Runtime.h"

#include <cmath>
#include <numbers>

namespace vespry {

namespace {

/// Grains start at any angle short of three quarters of a turn.
constexpr double START_ROTATION_RANGE = 3 * std::numbers::pi / 2;

} // namespace

ScratchCardParticle::ScratchCardParticle() : mTween(create<Tween>()) {
    setVisible(false);
    setTouchable(false);
}

void ScratchCardParticle::start(double x, double y, double targetX, double targetY, double width, double height,
                                Color color) {
    Engine::current().clock().remove(*mTween);
    if (mQuad)
        removeChild(mQuad, true);
    mQuad = addChild(create<Quad>(width, height, color));
    setPivot(std::trunc(width / 2), std::trunc(height / 2));
    setPosition(x, y);
    // A full fade leaves the grain transparent, turned and at about half its size, as 1000 ms take
    // 0.5 off the scale, so a new flight must set all of this again.
    setAlpha(1);
    setScale(1);
    setRotation(Runtime::current().random().next() * START_ROTATION_RANGE);
    setVisible(true);
    mTimer = HOLD_MS;
    mState = STATE_RAISING;
    mTween->reset(this, FLIGHT_SECONDS, Easing::OUT).moveTo(targetX, targetY).onComplete(lifetime(), [this] {
        Engine::current().clock().remove(*mTween);
        mState = STATE_ALIVE;
    });
    Engine::current().clock().add(*mTween);
}

void ScratchCardParticle::stop() {
    // The tween has to go too, or its completion would later turn a dead grain alive.
    if (Engine::exists())
        Engine::current().clock().remove(*mTween);
    removeFromParent();
    mState = STATE_DEAD;
}

void ScratchCardParticle::update(int dt) {
    if (mState == STATE_ALIVE) {
        // At 16 ms an update, the hold of 100 ends on the seventh one and the fade starts with the
        // eighth.
        mTimer -= dt;
        if (mTimer <= 0)
            mState = STATE_DYING;
    } else if (mState == STATE_DYING) {
        const double alpha = this->alpha() - dt * ALPHA_SPEED;
        setScaleX(scaleX() - dt * SCALE_SPEED);
        setScaleY(scaleY() - dt * SCALE_SPEED);
        setRotation(rotation() + dt * ROTATION_SPEED);
        if (alpha <= 0) {
            setAlpha(0);
            removeFromParent();
            mState = STATE_DEAD;
        } else {
            setAlpha(alpha);
        }
    }
}

void ScratchCardParticle::dispose() {
    if (Engine::exists())
        Engine::current().clock().remove(*mTween);
    Sprite::dispose();
}

} // namespace vespry
