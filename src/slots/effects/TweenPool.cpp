/*
 * Hands out tweens by kind, reusing complete ones, and puts them on the clock. An effect can chain
 * its phases on the same tween, whose completion then starts the next phase or detaches the
 * target.
 */
#include "slots/effects/TweenPool.h"

#include "engine/animation/AnimationClock.h"
#include "slots/effects/EffectSupport.h"

#include <algorithm>
#include <fmt/format.h>

namespace vespry {

Tween& TweenPool::getTween(std::string_view kind, const DisplayObjectPtr& target, double seconds, Easing easing) {
    auto& tweens = mTweens[kind];
    auto free = std::ranges::find_if(tweens, &Tween::isComplete);
    if (free == tweens.end())
        free = tweens.insert(free, create<Tween>());
    else
        EffectSupport::tracePool(mSender, kind, fmt::format("Recycling {}. Pool Lenght: {}", kind, tweens.size()));
    EffectSupport::tracePool(mSender, kind, fmt::format("Pool Lenght: {}", tweens.size()));

    Tween& tween = (*free)->reset(target, seconds, easing);
    EffectSupport::clock().add(tween);
    return tween;
}

Tween& TweenPool::nextPhase(Tween& tween, double seconds, Easing easing) {
    return tween.reset(tween.target(), seconds, easing);
}

void TweenPool::detachAtEnd(Tween& tween) {
    tween.onComplete(mLifetime, [&tween] { detachTarget(tween); });
}

void TweenPool::finishPhases() {
    for (const auto& [kind, tweens] : mTweens) {
        // A completion handler may reset its own tween for a next phase, but must not add to the
        // list that is being walked.
        for (const auto& tween : tweens)
            tween->finish();
    }
}

void detachTarget(const Tween& tween) {
    // The cast gives null for a target that is gone or is not a display object.
    if (auto* target = dynamic_cast<DisplayObject*>(tween.target()))
        target->removeFromParent();
}

} // namespace vespry
