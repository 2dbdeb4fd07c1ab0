/*
 * Builds the look of a running power-up from a red haze, particle systems and an announcement in
 * three parts. Enabling fades the haze in, lights the button and starts the announcement, while
 * the fire is lit by a request of its own. The haze has one tween that is reset for either
 * direction, whereas the announcement's parts take theirs from the shared pool and end by
 * themselves. Disabling therefore deals only with the haze and the particles.
 */
#include "slots/effects/HotMode.h"

#include "base/Strings.h"
#include "core/config/Config.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "slots/effects/EffectSupport.h"
#include "slots/effects/TweenPool.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/rules/PowerupDefinition.h"
#include "texts/common.h"

#include <algorithm>

namespace vespry {
namespace {

using namespace EffectSupport;
using namespace SlotsEffectsConstants;

constexpr Color HAZE_COLOR = 0xFF0000;
/// To each side of the middle, as a share of the background's width.
constexpr double FIRE_SPREAD = 0.45;
/// Above the button's face and fill, below its icon.
constexpr int BUTTON_GLOW_INDEX = 2;

constexpr Rect POWERUP_TITLE_BOX{.width = 616, .height = 119};
constexpr int POWERUP_TITLE_SIZE = 90;
constexpr Rect POWERUP_NAME_BOX{.width = 400, .height = 200};
constexpr int POWERUP_NAME_SIZE = 68;
constexpr double POWERUP_ICON_SCALE = 1.5;
constexpr double POWERUP_ICON_EXIT_RADIANS = 20;

} // namespace

void HotMode::enable(const EffectNotificationData& request) {
    // The haze of the last power-up may still be fading, and would stay for good without its tween.
    if (mHaze)
        mHaze->removeFromParent();
    mHaze = create<Quad>(1, 1, HAZE_COLOR);
    mHaze->setName("hot_haze");
    // Screen blending with pure red lifts only the red channel and leaves green and blue as they
    // are.
    mHaze->setBlendMode(BlendMode::Screen);
    mHaze->setTouchable(false);
    mHaze->setAlpha(0);
    // The quad is made one unit wide and high, and gets the size of the stage here.
    resize();
    fadeHaze(HOT_MODE_INTESITY);
    addToLayer(mSender, CLayerMng::LAYER_EFFECTS, CLayerMng::TOP_LEFT, mHaze);

    if (!Config::SHIT_DEVICE_MEMORY_USAGE)
        lightButton(*request.container());
    // The request must carry a PowerupDefinition, as the cast of a reference throws std::bad_cast
    // for any other type.
    announce(dynamic_cast<const PowerupDefinition&>(*request.definition()));
    shakeCamera(mSender, HOT_MODE_SHAKE, 1);
}

// Resetting the one tween drops a fade that is still under way, so fading in and out never pull at
// the haze together.
Tween& HotMode::fadeHaze(double alpha) {
    mHazeTween->reset(mHaze, HOT_MODE_DELAY, Easing::OUT).fadeTo(alpha);
    clock().add(mHazeTween);
    return *mHazeTween;
}

// The button's first child must be its face, which gives the glow its centre and spread: a face of
// 300 by 150 spreads particles by 100 and 50.
void HotMode::lightButton(Sprite& button) {
    ParticleLook(SlotsEffectsList::PS_GLOW).renew(mButtonGlow);
    const Rect face = button.childAt(0)->bounds();
    mButtonGlow->settings().emitterVariance = {face.width / 3, face.height / 3};
    mButtonGlow->setPosition(face.center());
    button.addChildAt(mButtonGlow, BUTTON_GLOW_INDEX);
    play(*mButtonGlow, ParticleSystem::ENDLESS);
}

void HotMode::lightFire(const EffectNotificationData& request) {
    if (Config::SHIT_DEVICE_MEMORY_USAGE)
        return;
    ParticleLook(SlotsEffectsList::PS_FIRE).renew(mFire);
    // The spread counts to each side: for a width of 1000 it is 450, so the fire covers 900.
    mFire->settings().emitterVariance.x = FIRE_SPREAD * request.container()->width();
    mFire->setPosition(request.beginPosition());
    request.container()->addChild(mFire);
    play(*mFire, ParticleSystem::ENDLESS);
}

void HotMode::announce(const PowerupDefinition& powerup) {
    const CLayerMng& layers = CLayerMng::getInstance();
    const auto title =
        winningText(std::min(POWERUP_TITLE_BOX.width, layers.getStageWidth()), POWERUP_TITLE_BOX.height,
                    toCapitals(CTextMng::getInstance().getText(TextIDs::TID_GEN_POWERUP_TITLE)), POWERUP_TITLE_SIZE);
    title->setScale(0);
    present(title, 0, Easing::OUT_BOUNCE, [](Tween& exit) { exit.scaleTo(0); }).scaleTo(1);

    const auto name =
        winningText(POWERUP_NAME_BOX.width, POWERUP_NAME_BOX.height,
                    SlotsStringUtils::getText(powerup.getName(), powerup.getParamValue("factor")), POWERUP_NAME_SIZE);
    name->setAlpha(0);
    // The exit runs later, so the target height is captured by value. The name grows and sinks
    // half a stage height below the area's origin while it fades.
    present(name, POWERUP_TITLE_BOX.height, Easing::OUT, [y = layers.getStageHeight() / 2](Tween& exit) {
        exit.scaleTo(SCALE_OUT).yTo(y);
    }).fadeTo(1);

    const auto icon = centeredImage(powerup.getIconId(), CResourceConstants::GROUP_POPUPS);
    icon->setSmoothing(Smoothing::Trilinear);
    icon->setScale(0);
    present(icon, -POWERUP_TITLE_BOX.height, Easing::OUT_BOUNCE, [](Tween& exit) {
        exit.rotateTo(POWERUP_ICON_EXIT_RADIANS);
    }).scaleTo(POWERUP_ICON_SCALE);
}

// One pooled tween serves both phases. The caller adds the entry's goal to the returned tween;
// when that ends, the same tween is set up for the fade out, setUpExit adds what is special to the
// part, and the part is detached at the end.
Tween& HotMode::present(const DisplayObjectPtr& part, double offsetY, Easing entry,
                        std::function<void(Tween&)> setUpExit) {
    part->setPosition(masterCenter() + Point{0, offsetY});
    addToLayer(mSender, CLayerMng::LAYER_LOADING, CLayerMng::CENTER, part);
    Tween& tween = mTweens.getTween(SlotsEffectsList::HOT_MODE_ENABLE, part, POWERUP_IN, entry);
    return tween.onComplete(mTweens.lifetime(), [this, &tween, setUpExit = std::move(setUpExit)] {
        setUpExit(TweenPool::nextPhase(tween, POWERUP_OUT, Easing::IN).fadeTo(0).setDelay(POWERUP_DELAY));
        mTweens.detachAtEnd(tween);
    });
}

void HotMode::disable() {
    mTweens.detachAtEnd(fadeHaze(0));
    // Either system may be null: the button's glow and the fire are created only when they are
    // first lit.
    for (const auto& system : {mButtonGlow, mFire}) {
        if (system)
            halt(*system);
    }
}

void HotMode::removeAtOnce() {
    disable();
    // Ends the fade that disable has just begun, so the haze does not linger for the length of the
    // tween.
    mHazeTween->finish();
    for (const auto& system : {mButtonGlow, mFire}) {
        if (system)
            system->removeFromParent();
    }
}

void HotMode::resize() {
    if (mHaze)
        mHaze->setSize(CLayerMng::getInstance().getStageWidth(), CLayerMng::getInstance().getStageHeight());
}

} // namespace vespry
