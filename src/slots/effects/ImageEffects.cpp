/*
 * Runs four effects, each as a chain of phases on one pooled tween. A phase's completion callback
 * either sets the same tween up for the next phase or ends the chain. Rays, glow and anchor create
 * their pictures and detach them at the end, while the bounce works on an object of the caller and
 * leaves it where it is. The remaining time is handed from phase to phase as an argument, so
 * effects that overlap share no counters.
 */
#include "slots/effects/ImageEffects.h"

#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "slots/effects/EffectSupport.h"
#include "slots/effects/TweenPool.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"

#include <algorithm>

namespace vespry {
namespace {

using namespace EffectSupport;
using namespace SlotsEffectsConstants;

constexpr double RAYS_RESTING_SCALE = 0.5;
constexpr double RAYS_START_ALPHA = 0.5;
constexpr double RAYS_TURN_PER_PHASE = 0.5;
constexpr double ANCHOR_START_SCALE = 3;
constexpr double ANCHOR_ICON_DELAY = 0.5;

// Two pictures make four bars. A scale of -1 turns a bar by half a circle about its origin, so the
// bottom and right bars are placed by their far corner. With a top of 100 by 20 and a side of 10
// by 60, the bottom bar's origin is (100, 100) and it covers y from 80 to 100; the right bar's is
// (100, 80) and it covers x from 90 to 100.
std::shared_ptr<Sprite> makeAnchorFrame() {
    auto frame = create<Sprite>();
    const auto addBar = [&](const char* id, double scale) {
        auto bar = frame->addChild(CResourceMng::getInstance().getImage(id, ResourceConstants::GROUP_COMMON_MACHINE));
        bar->setScale(scale);
        return bar;
    };
    const Rect top = addBar("power_up_anchor_top", 1)->bounds();
    const auto left = addBar("power_up_anchor_side", 1);
    left->setY(top.height);
    addBar("power_up_anchor_top", -1)->setPosition(top.width, 2 * top.height + left->height());
    addBar("power_up_anchor_side", -1)->setPosition(top.width, top.height + left->height());
    frame->centerPivot();
    frame->setTouchable(false);
    return frame;
}

} // namespace

void ImageEffects::showGodRays(const EffectNotificationData& request) {
    const auto rays = centeredImage(SlotsEffectsList::GOD_RAYS, ResourceConstants::GROUP_COMMON);
    rays->setName(SlotsEffectsList::GOD_RAYS);
    rays->setScale(RAYS_RESTING_SCALE);
    rays->setAlpha(RAYS_START_ALPHA);

    // The size in the request counts only without a container. If either side is zero, the rays
    // turn and brighten but do not grow.
    Point size{request["width"].toNumber(0), request["height"].toNumber(0)};
    if (const auto container = request.container()) {
        rays->setPosition(request.beginPosition.valueOr(lastChildCenter(*container)));
        container->addChildAt(rays, 0);
        size = {container->width(), container->height()};
    } else {
        rays->setPosition(request.beginPosition());
        addToLayer(mSender, request.layer.valueOr(CLayerMng::LAYER_EFFECTS), CLayerMng::TOP_LEFT, rays);
    }

    // The time is split evenly: 4 seconds give 2 for growing and 2 for shrinking. The second goal
    // is twice the first angle because rotation goals are absolute, so the rays keep turning the
    // same way.
    const double phase = request.time() / 2;
    Tween& tween = mTweens.getTween(SlotsEffectsList::GOD_RAYS, rays, phase).fadeTo(1).rotateTo(RAYS_TURN_PER_PHASE);
    if (size.x != 0 && size.y != 0) {
        // By scale, since the width of a turning picture is that of its bounds.
        const Rect picture = rays->localBounds();
        // GOD_RAY_SCALE is added to the size before the division, so it acts as a margin in units
        // of length, not as a factor.
        tween.scaleXTo((size.x + GOD_RAY_SCALE) / picture.width).scaleYTo((size.y + GOD_RAY_SCALE) / picture.height);
    }
    tween.onComplete(mTweens.lifetime(), [this, &tween, phase] {
        mTweens.detachAtEnd(
            TweenPool::nextPhase(tween, phase).scaleTo(RAYS_RESTING_SCALE).fadeTo(0).rotateTo(2 * RAYS_TURN_PER_PHASE));
    });
}

void ImageEffects::showGlow(const EffectNotificationData& request) {
    const auto container = request.container();
    const auto glow = centeredImage("glow", ResourceConstants::GROUP_COMMON);
    glow->setName("glow");
    glow->setSize(container->width() * GLOW_INTENSITY, container->height() * GLOW_INTENSITY);
    glow->setPosition(container->width() / 2, container->height() / 2);
    glow->setAlpha(0);
    container->addChildAt(glow, 0);
    pulseGlow(mTweens.getTween(SlotsEffectsList::GLOW, glow, BUTTON_BUMP), 1, request.time() - BUTTON_BUMP);
}

// The alpha flips between 1 and 0 with each phase. The time left is tested only between phases, so
// a started phase runs to its end: a time of 2.5 bumps leaves 1.5, 0.5 and then -0.5, which makes
// three phases.
void ImageEffects::pulseGlow(Tween& tween, double alpha, double secondsLeft) {
    tween.fadeTo(alpha).onComplete(mTweens.lifetime(), [this, &tween, alpha, secondsLeft] {
        if (secondsLeft > 0)
            pulseGlow(TweenPool::nextPhase(tween, BUTTON_BUMP), 1 - alpha, secondsLeft - BUTTON_BUMP);
        else
            detachTarget(tween);
    });
}

void ImageEffects::showAnchor(const EffectNotificationData& request) {
    // Whatever their delay, both parts begin to fade at the same moment.
    const auto dropIn = [&](const DisplayObjectPtr& part, Point position, double delay) {
        part->setPosition(position);
        part->setScale(ANCHOR_START_SCALE);
        part->setAlpha(0);
        addToLayer(mSender, CLayerMng::LAYER_EFFECTS, CLayerMng::TOP_LEFT, part);
        Tween& tween = mTweens.getTween(SlotsEffectsList::ANCHOR, part, ANCHOR_TRANSITION_IN);
        tween.fadeTo(1).scaleTo(1).setDelay(delay);
        // The hold is shortened by the delay already spent. For a time of 3 seconds the frame
        // holds for 3, and the icon waits 0.5 and holds for 2.5.
        tween.onComplete(mTweens.lifetime(), [this, &tween, hold = request.time() - delay] {
            mTweens.detachAtEnd(
                TweenPool::nextPhase(tween, ANCHOR_TRANSITION_OUT, Easing::IN_OUT).fadeTo(0).setDelay(hold));
        });
    };
    const auto frame = makeAnchorFrame();
    frame->setName("anchor_frame");
    // From the frame's centre to its top right corner, as y grows downwards.
    const Point corner{frame->width() / 2, -frame->height() / 2};
    dropIn(frame, request.beginPosition(), 0);
    dropIn(centeredImage("icon_powerup_anchor", CResourceConstants::GROUP_POPUPS), request.beginPosition() + corner,
           ANCHOR_ICON_DELAY);
    playSound(mSender, SlotsSoundList::FX_POWERUP_ANCHOR);
}

// A negative time marks a bounce without end and is passed on unchanged. Other times are clamped
// at zero, since a remainder below zero would turn a finite bounce into an endless one.
void ImageEffects::bounce(const EffectNotificationData& request) {
    const double seconds = request.time();
    pulseScale(mTweens.getTween(SlotsEffectsList::BOUNCE, request.displayObject(), BUTTON_BUMP), BUTTON_BUMP_SCALE,
               seconds < 0 ? seconds : std::max(0.0, seconds - BUTTON_BUMP));
}

// Grows and shrinks in turn, which needs a BUTTON_BUMP_SCALE above 1. A time of two bumps grows
// with one left, shrinks with zero left and stops at normal size. A tween that has lost its target
// also ends the chain, which is how an endless bounce comes to a stop.
void ImageEffects::pulseScale(Tween& tween, double scale, double secondsLeft) {
    tween.scaleTo(scale).onComplete(mTweens.lifetime(), [this, &tween, scale, secondsLeft] {
        if (secondsLeft == 0 || !tween.target())
            return;
        pulseScale(TweenPool::nextPhase(tween, BUTTON_BUMP), scale > 1 ? 1 : BUTTON_BUMP_SCALE,
                   secondsLeft < 0 ? secondsLeft : std::max(0.0, secondsLeft - BUTTON_BUMP));
    });
}

} // namespace vespry
