#pragma once

namespace vespry {

class EffectNotificationData;
class TaskSender;
class Tween;
class TweenPool;

/// The effects that are a picture and a chain of pooled tweens. Each ends by itself.
class ImageEffects {
public:
    ImageEffects(TaskSender& sender, TweenPool& tweens) : mSender(sender), mTweens(tweens) {}

    /// Rays that turn and grow behind something, then shrink away.
    void showGodRays(const EffectNotificationData& request);
    /// A glow that pulses behind the container.
    void showGlow(const EffectNotificationData& request);
    /// A frame that clamps a reel, and the anchor on its corner.
    void showAnchor(const EffectNotificationData& request);
    /// Has an object pulse in size; without end for a negative time.
    void bounce(const EffectNotificationData& request);

private:
    void pulseGlow(Tween& tween, double alpha, double secondsLeft);
    void pulseScale(Tween& tween, double scale, double secondsLeft);

    TaskSender& mSender;
    TweenPool& mTweens;
};

} // namespace vespry
