#pragma once

#include "engine/animation/Tween.h"

#include <concepts>
#include <memory>
#include <vector>

namespace vespry {

/// The shared, pausable clock of tweens, delayed calls and whatever else is `Animatable`.
///
/// It advances them in the order in which they were added. It owns a tween until that is complete; anything else it
/// only watches, and forgets when its lifetime ends. What is added during a pass first moves in the next one.
class AnimationClock : public Animatable {
public:
    /// Makes a tween and adds it. `sharedFrom(&tween)` keeps it beyond its end.
    Tween& tween(TweenTarget target, double seconds, Easing easing = Easing::LINEAR);
    /// To cancel the call, remove the tween or end `owner`.
    std::shared_ptr<Tween> delayCall(const Lifetime& owner, double seconds, Tween::Callback callback);

    /// Adding what is on the clock already does nothing.
    void add(Tween& tween);
    void add(Animatable& animatable, const Lifetime& lifetime);
    template <std::derived_from<Animatable> T>
    void add(T& animatable) {
        add(animatable, animatable.lifetime());
    }
    template <std::derived_from<Animatable> T>
    void add(const std::shared_ptr<T>& animatable) {
        if (animatable)
            add(*animatable);
    }

    /// Removing what is not on the clock does nothing. No callback runs.
    void remove(const Animatable& animatable);
    template <std::derived_from<Animatable> T>
    void remove(const std::shared_ptr<T>& animatable) {
        if (animatable)
            remove(*animatable);
    }
    void removeTweens(const Object& target);
    void clear();

    bool contains(const Animatable& animatable) const;
    bool containsTweens(const Object& target) const;
    /// How many are on the clock.
    std::size_t size() const;

    void setPaused(bool paused) { mPaused = paused; }
    bool paused() const { return mPaused; }

    void advanceTime(double seconds) override;

private:
    struct Entry {
        Animatable* animatable = nullptr;
        Lifetime::Watch watch;
        std::shared_ptr<Tween> tween;

        bool active() const { return watch.alive() && !(tween && tween->isComplete()); }
        bool animates(const Object& target) const { return tween && tween->animates(target); }
    };

    void append(Entry entry);

    /// Removed entries are left empty until the end of a pass, so that indices hold while callbacks run.
    std::vector<Entry> mEntries;
    bool mPaused = false;
};

} // namespace vespry
