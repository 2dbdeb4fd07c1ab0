#pragma once

#include "engine/animation/Tween.h"
#include "slots/effects/ParticlePool.h"

#include <functional>
#include <memory>

namespace vespry {

class EffectNotificationData;
class PowerupDefinition;
class Quad;
class TweenPool;

/// The look of the screen while a power-up is at work: a red haze, a glow on the power-up button and fire behind the
/// reels, after an announcement of the power-up. A device with little memory goes without glow and fire.
class HotMode {
public:
    HotMode(TaskSender& sender, TweenPool& tweens) : mSender(sender), mTweens(tweens) {}

    void enable(const EffectNotificationData& request);
    void lightFire(const EffectNotificationData& request);
    void disable();
    void removeAtOnce();
    void resize();

private:
    Tween& fadeHaze(double alpha);
    void lightButton(Sprite& button);
    void announce(const PowerupDefinition& powerup);
    /// Shows a part of the announcement at a height above or below the middle; returns the tween of its entry.
    Tween& present(const DisplayObjectPtr& part, double offsetY, Easing entry, std::function<void(Tween&)> setUpExit);

    TaskSender& mSender;
    TweenPool& mTweens;
    std::shared_ptr<Quad> mHaze;
    std::shared_ptr<Tween> mHazeTween = create<Tween>();
    ParticleSystemPtr mButtonGlow;
    ParticleSystemPtr mFire;
};

} // namespace vespry
