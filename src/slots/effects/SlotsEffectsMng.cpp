/*
 * Turns effect tasks into calls on the helpers that draw them, choosing by the request's type.
 * Particle, texture and full-screen requests pass a quality filter on their way in. Some effects
 * send further tasks back through this same entrance: a jackpot asks for fireworks, and each
 * rocket is an ordinary particle request. The helpers draw on a shared particle pool and a shared
 * tween pool, which stop() settles centrally. The win texts and the big win exist only once the
 * start-up steps have run, and the handlers use them without a check.
 */
#include "slots/effects/SlotsEffectsMng.h"

#include "core/builder/CResourceToken.h"
#include "core/component/CComponentName.h"
#include "core/config/Config.h"
#include "core/display/SpriteUtils.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/CTextMng.h"
#include "slots/effects/EffectSupport.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "texts/common.h"

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsEffectsList;
using namespace SlotsNotificationTask;

constexpr double ROCKET_SECONDS = 0.25;

} // namespace

SlotsEffectsMng::SlotsEffectsMng() : CComponent(SlotsComponentName::EFFECT_MNG) {
    on(FLOW_CHANGE_STATE, [this] { stop(/*all=*/true); });
    on(EFFECT_STOP_ALL, [this] { stop(/*all=*/true); });
    on(EFFECT_STOP, [this] { stop(/*all=*/false); });
    on(RESIZE, [this] { mHotMode.resize(); });
    on(EFFECT_GOING_UP_FEEDBACK, [this](const EffectNotificationData& request) { mGoingUp.show(request); });
    onRequest(EFFECT_PARTICLE_SYSTEM_STOP, &SlotsEffectsMng::stopParticles);
    onRequest(EFFECT_PARTICLE_SYSTEM, &SlotsEffectsMng::startParticles);
    onRequest(EFFECT_TEXTURE, &SlotsEffectsMng::showTexture);
    onRequest(EFFECT_FULL_SCREEN, &SlotsEffectsMng::showFullScreen);
}

void SlotsEffectsMng::onRequest(Task task, void (SlotsEffectsMng::*handler)(const EffectNotificationData&)) {
    // Quality is looked up for each request and not when the handler is registered. Stop requests
    // pass the same filter as the starts they belong to.
    on(task, [this, handler](const EffectNotificationData& request) {
        if (EffectSupport::highQuality() || !skipInLow(request.type()))
            (this->*handler)(request);
    });
}

TokenList SlotsEffectsMng::getTokenList() {
    TokenList steps;
    steps.add<CResourceToken>().after(CComponentName::PROFILE_MNG).then([this] {
        mWinTexts.emplace(*this);
        mBigWin = create<BigWinEffect>();
    });
    // This has to happen before the first coin shower, which takes the parent of the value field
    // as its container.
    steps.add().then([this] { mWinTexts->addToDisplay(); });
    return steps;
}

void SlotsEffectsMng::extendedUpdate(int dt) {
    mParticles.followPoints();
    if (mFireworks && EffectSupport::highQuality())
        updateFireworks(dt);
}

void SlotsEffectsMng::extendedUnbuild() {
    // Without win texts the start-up steps have not run, and there is nothing to take down.
    // Otherwise stop() must come before the reset, because it uses them.
    if (!mWinTexts)
        return;
    stop(/*all=*/true);
    mWinTexts.reset();
    mBigWin->dispose();
}

void SlotsEffectsMng::startParticles(const EffectNotificationData& request) {
    if (request.type() == PS_FIRE)
        mHotMode.lightFire(request);
    else
        mParticles.start(request);
}

// On devices short of memory WIN_BIG matches no branch and shows nothing. A jackpot still gets its
// big win, since showJackpot() calls showBigWin() directly.
void SlotsEffectsMng::showTexture(const EffectNotificationData& request) {
    using namespace TextIDs;
    const auto text = [](int id) { return CTextMng::getInstance().getText(id); };
    const std::string kind = request.type();
    if (kind == GOD_RAYS)
        mImages.showGodRays(request);
    else if (kind == GLOW)
        mImages.showGlow(request);
    else if (kind == ANCHOR)
        mImages.showAnchor(request);
    else if (kind == BOUNCE)
        mImages.bounce(request);
    else if (kind == WIN_BIG && !Config::SHIT_DEVICE_MEMORY_USAGE)
        showBigWin(request.value(), "big_win", CLayerMng::LAYER_OVER_HUD);
    else if (kind == WIN_JACKPOT)
        showJackpot(request);
    else if (kind == WIN_SMALL)
        mWinTexts->showWin(request, text(TID_GEN_WIN_TITLE));
    else if (kind == REFUND)
        mWinTexts->showWin(request, text(TID_GEN_REFUNDED_TITLE));
    else if (kind == WIN_FREE_END)
        mWinTexts->showWin(request, text(TID_GEN_FREESPINS_WIN_TITLE) + "\n" + text(TID_GEN_WIN_TITLE));
    else if (kind == EASTER_EGG)
        mWinTexts->showEasterEgg(request);
    else if (kind == WIN_FREE)
        mWinTexts->showFreeSpinWin(request);
    else if (kind == WIN_MULTIPLIED)
        mWinTexts->showMultipliedWin(request);
    else if (kind == SIMPLE_TEXT)
        mWinTexts->showSimpleText(request);
}

void SlotsEffectsMng::showFullScreen(const EffectNotificationData& request) {
    const std::string kind = request.type();
    if (kind == HOT_MODE_ENABLE)
        mHotMode.enable(request);
    else if (kind == HOT_MODE_DISABLE)
        mHotMode.disable();
    else if (kind == FIREWORKS)
        mFireworks = true;
}

void SlotsEffectsMng::showJackpot(const EffectNotificationData& request) {
    // Sent as a task and not set as a flag, so that the quality filter applies to the fireworks.
    send(EFFECT_FULL_SCREEN, {{"type", FIREWORKS}});
    mWinTexts->showJackpot(request);
    showBigWin(request.value(), "", CLayerMng::LAYER_HUD);
}

void SlotsEffectsMng::showBigWin(double amount, const std::string& title, int layer) {
    mBigWin->build(mParticlePool.getParticleSystem(ParticleLook(PS_COINS_EXPLOSION)),
                   mParticlePool.getParticleSystem(ParticleLook(PS_SHINE_WIN)), title);
    mBigWin->start(amount);
    mBigWin->setPosition(EffectSupport::masterCenter());
    EffectSupport::addToLayer(*this, layer, CLayerMng::CENTER, mBigWin);
}

void SlotsEffectsMng::updateFireworks(int dt) {
    using namespace SlotsEffectsConstants;
    // The update that passes the delay still only counts, and the next one launches. With a delay
    // of 500 and steps of 20 the count reaches 520 after 26 updates, and the 27th sends the
    // rocket.
    if (mFireworkDelay <= FIREWORKS_DELAY) {
        mFireworkDelay += dt;
        return;
    }
    mFireworkDelay = 0;
    const CLayerMng& layers = CLayerMng::getInstance();
    const auto rocket = pooled<EffectNotificationData>();
    rocket->type = PS_FIREWORK;
    rocket->time = ROCKET_SECONDS;
    // Keeps to the upper half of the stage, with a margin on each side. The stage must be at least
    // twice the offset wide and four times the offset high, or the ranges turn over.
    rocket->beginPosition = {SpriteUtils::randomMinMax(FIREWORKS_OFFSET, layers.getStageWidth() - FIREWORKS_OFFSET),
                             SpriteUtils::randomMinMax(FIREWORKS_OFFSET, layers.getHeight() / 2 - FIREWORKS_OFFSET)};
    send(EFFECT_PARTICLE_SYSTEM, rocket);
}

void SlotsEffectsMng::stop(bool all) {
    mFireworks = false;
    // A full stop hides the texts without animation, while a plain one lets them fade out.
    if (all) {
        mWinTexts->hideAtOnce();
        mHotMode.removeAtOnce();
        mGoingUp.finishAll();
    } else {
        mWinTexts->removeWinning();
    }
    mBigWin->stop();
    mBigWin->removeFromParent();
    mParticlePool.recallAll();
    mTweenPool.finishPhases();
    mParticles.forgetPoints();
}

} // namespace vespry
