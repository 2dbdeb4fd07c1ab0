/*
 * Plays the bartender's animation on two clips made from the same frames, one opaque and one
 * faint. Both stand still until `setProgress` brings a new step, which turns them and lets them
 * run for a fixed time, the faint one slightly later.
 */
#include "slots/minigames/decorations/MGBarMan.h"

#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/FrameClip.h"
#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "slots/notification/SlotsEffectsConstants.h"

namespace vespry {

MGBarMan::MGBarMan(const CLayoutArea& area, std::optional<CLayoutArea> animArea, const std::string& skin)
    : MGDecoration(std::move(animArea), ANIMATION_BARMAN_LENGHT) {
    constexpr double SHADOW_ALPHA = 0.2;
    const auto frames = CResourceMng::getInstance().getTextureList("progress_", skin);
    const auto addClip = [&](std::string name) {
        const auto clip = mContainer->addChild(create<FrameClip>(frames, SlotsEffectsConstants::ANIMATION_FPS));
        clip->setName(std::move(name));
        clip->centerPivot();
        clip->stop();
        // The clock advances the clip's frames; without it `play` would show no movement.
        Engine::current().clock().add(clip);
        return clip;
    };
    mClip = addClip("barman");
    mShadow = addClip("barman_shadow");
    mShadow->setAlpha(SHADOW_ALPHA);
    mContainer->addChild(mFountain);
    centerOn(area);
}

void MGBarMan::start(double) {
    show();
    setProgress(0);
}

void MGBarMan::setProgress(int step) {
    // On a fresh bartender `start` changes nothing here, as the step is already 0. After a game
    // that reached step 3 it turns him back, with a shake.
    if (step == mStep)
        return;
    mStep = step;
    shake(*mClip, 0);
    shake(*mShadow, ANIMATION_BARMAN_SHADOW_DELAY);
}

void MGBarMan::shake(FrameClip& clip, double delay) const {
    // Even steps face one way and odd ones the other, so each single step turns him round.
    clip.setScaleX(mStep % 2 == 0 ? 1 : -1);
    AnimationClock& clock = Engine::current().clock();
    // Otherwise the end of an earlier shake would stop the clip in the middle of this one.
    clock.removeTweens(clip);
    // The tween moves nothing and serves as a timer: the main clip plays from 0 to 2 seconds, the
    // shadow from 0.06 to 2.06.
    clock.tween(clip, ANIMATION_BARMAN_LENGHT)
        .setDelay(delay)
        .onStart(clip.lifetime(), [&clip] { clip.play(); })
        .onComplete(clip.lifetime(), [&clip] { clip.stop(); });
}

} // namespace vespry
