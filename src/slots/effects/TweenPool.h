#pragma once

#include "base/OrderedMap.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vespry {

class TaskSender;

/// The tweens of the passing effects, a list for each kind. A complete tween is free for the next effect.
class TweenPool {
public:
    explicit TweenPool(TaskSender& sender) : mSender(sender) {}

    /// A tween that is set up for the target and on the clock.
    Tween& getTween(std::string_view kind, const DisplayObjectPtr& target, double seconds,
                    Easing easing = Easing::LINEAR);
    /// Starts the tween again on the same target, for the next phase of its effect.
    static Tween& nextPhase(Tween& tween, double seconds, Easing easing = Easing::LINEAR);
    /// Makes the running phase the last: at its end the target leaves its parent.
    void detachAtEnd(Tween& tween);

    /// Ends the running phase of every effect. One that has a further phase goes on with that.
    void finishPhases();

    const Lifetime& lifetime() const { return mLifetime; }

private:
    TaskSender& mSender;
    OrderedMap<std::vector<std::shared_ptr<Tween>>> mTweens;
    Lifetime mLifetime;
};

/// Takes the target of the tween, if it is still there, out of its parent.
void detachTarget(const Tween& tween);

} // namespace vespry
