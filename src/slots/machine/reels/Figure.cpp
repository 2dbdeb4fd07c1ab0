/*
 * Keeps at most one darkening and one bounce on a symbol cell: setEffect fills a slot, logicUpdate
 * ages what is in it, and stopEffect undoes the change and empties the slot. A bounce also hands
 * the pictures to the engine's clock, and a stop of either kind takes them off it.
 */
#include "slots/machine/reels/Figure.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/FrameClip.h"
#include "slots/notification/SlotsEffectsConstants.h"

namespace vespry {

Figure::Figure(const std::vector<TexturePtr>& pictures)
    : mMovie(addChild(create<FrameClip>(pictures, SlotsEffectsConstants::ANIMATION_FPS))) {}

void Figure::setTexture(const std::vector<TexturePtr>& pictures) {
    mMovie->setFrames(pictures);
}

void Figure::setEffect(Effect kind, unsigned duration) {
    if (kind == EFFECT_DARKEN) {
        mEffects[kind] = std::make_unique<FigureEffectDarken>(*this, duration);
        return;
    }
    mEffects[kind] = std::make_unique<FigureEffectBounce>(*this, duration);
    mMovie->stop();
    mMovie->play();
    Engine::current().clock().add(mMovie);
}

void Figure::stopEffect(Effect kind) {
    if (mEffects[kind]) {
        mEffects[kind]->removeEffect();
        mEffects[kind] = nullptr;
    }
    mMovie->stop();
    Engine::current().clock().remove(mMovie);
}

void Figure::stopAllEffects() {
    stopEffect(EFFECT_DARKEN);
    stopEffect(EFFECT_BOUNCE);
}

void Figure::logicUpdate(unsigned dt) {
    for (const Effect kind : {EFFECT_DARKEN, EFFECT_BOUNCE}) {
        if (!mEffects[kind])
            continue;
        // Checked after ageing, so an effect is undone in the same step in which it runs out.
        mEffects[kind]->logicUpdate(dt);
        if (!mEffects[kind]->isAlive())
            stopEffect(kind);
    }
}

} // namespace vespry
