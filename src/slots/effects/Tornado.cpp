/*
 * Stacks animated clips into a funnel and animates it on the clock until it removes itself.
 * build() stacks the clips, starts the fade-in, growth and swirl together, and puts the funnel on
 * its layer. The end of the growth starts fadeOut(), which takes the funnel down.
 */
#include "slots/effects/Tornado.h"

#include "core/resources/CResourceMng.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/FrameClip.h"
#include "slots/effects/EffectSupport.h"
#include "slots/flow/ResourceConstants.h"

#include <cmath>

namespace vespry {
namespace {

constexpr double TORNADO_FADE_IN_SECONDS = 0.2;
constexpr double TORNADO_GROW_SECONDS = 2;
constexpr double TORNADO_FADE_OUT_SECONDS = 1;
constexpr double SWIRL_SECONDS = 5;
constexpr double SWIRL_RADIANS = 15;
/// Of the lowest spiral, in points; the top one stands still.
constexpr double SWIRL_AMPLITUDE = 30;
constexpr double SWIRL_TILT = PI / 24;

} // namespace

void Tornado::build() {
    AnimationClock& clock = EffectSupport::clock();
    const auto frames =
        CResourceMng::getInstance().getTextureList("powerup_twister", ResourceConstants::GROUP_COMMON_MACHINE);
    for (int i = 0; i < mSpiralCount; ++i) {
        const auto spiral = addChild(create<FrameClip>(frames));
        spiral->centerPivot();
        clock.add(spiral);
    }
    drawTornado();
    // Measured after stacking and before any scaling of the whole: a stack 900 high for a target
    // of 450 gives 0.5.
    const double fullScale = mTargetHeight / height();

    setTouchable(false);
    setAlpha(0);
    clock.tween(this, TORNADO_FADE_IN_SECONDS).fadeTo(1);
    clock.tween(this, TORNADO_GROW_SECONDS, Easing::OUT)
        .run(0, fullScale, [this](double scale) { setScale(scale); })
        .onComplete(lifetime(), [this] { fadeOut(); });
    // Set for 5 seconds, but growth and fade-out together take 3, so the swirl is cut off before
    // its end.
    clock.tween(this, SWIRL_SECONDS).run(0, 1, [this](double progress) { swirl(progress); });
    EffectSupport::addToLayer(*this, CLayerMng::LAYER_EFFECTS, CLayerMng::TOP_LEFT, sharedFrom(this));
}

void Tornado::drawTornado() {
    double stacked = 0;
    for (int i = 0; i < mSpiralCount; ++i) {
        DisplayObject& spiral = *childAt(i);
        // With 15 spirals the lowest has a share of 0 and so no size; the top one has 14 / 15,
        // which scales it to 0.87 in width and 0.93 in height.
        const double share = static_cast<double>(i) / mSpiralCount;
        spiral.setRotation(0);
        spiral.setY(-stacked);
        spiral.setScaleX(share * share);
        spiral.setScaleY(share);
        stacked += spiral.height() / 2;
    }
}

void Tornado::swirl(double progress) {
    const double angle = SWIRL_RADIANS * progress;
    for (int i = 0; i < mSpiralCount; ++i) {
        DisplayObject& spiral = *childAt(i);
        // With 15 spirals the sway is 30 at the bottom, 26.25 at i = 7 and 0 at the top. A single
        // spiral would divide by zero.
        const double amplitude = SWIRL_AMPLITUDE * (1 - std::pow(i / (mSpiralCount - 1.0), 3));
        // Each spiral lags behind the one below, so that the swing travels up the funnel.
        const double phase = (9 * mSpiralCount - 3 * i) / 10.0;
        spiral.setX(amplitude * std::sin(angle + phase));
        spiral.setRotation((i % 2 == 1 ? SWIRL_TILT : -SWIRL_TILT) * std::sin(angle));
    }
}

void Tornado::fadeOut() {
    EffectSupport::clock().tween(this, TORNADO_FADE_OUT_SECONDS).fadeTo(0).onComplete(lifetime(), [this] {
        // The swirl is still running here and would go on moving the children of a removed funnel.
        EffectSupport::clock().removeTweens(*this);
        removeFromParent(/*dispose=*/true);
    });
}

} // namespace vespry
