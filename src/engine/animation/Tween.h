#pragma once

#include "base/Object.h"
#include "engine/animation/Animatable.h"
#include "engine/animation/Easing.h"

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vespry {

class DisplayObject;

/// What a tween writes to: an object, anything else that has a lifetime, or nothing. It is never kept alive, and once
/// its lifetime has ended the tween only counts its time.
struct TweenTarget {
    TweenTarget(std::nullptr_t = nullptr) : watch(Lifetime::forever().watch()) {}
    TweenTarget(const Lifetime& lifetime) : watch(lifetime.watch()) {}
    TweenTarget(Object& target) : TweenTarget(&target) {}
    TweenTarget(Object* target) : object(target), watch(target ? target->lifetime().watch() : Lifetime::Watch()) {}
    template <std::derived_from<Object> T>
    TweenTarget(const std::shared_ptr<T>& target) : TweenTarget(target.get()) {}

    Object* object = nullptr;
    Lifetime::Watch watch;
};

/// Moves real properties from the values they have when its delay ends to given end values.
///
///     clock.tween(coin, 0.5, Easing::OUT).moveTo(240, 20).fadeTo(0).onComplete(lifetime(), [this] { credit(); });
///
/// The last update writes exactly the end values; then the tween is complete and calls back. A callback may reset the
/// tween and set it up anew.
class Tween : public Object, public Animatable {
public:
    using Callback = std::function<void()>;
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    /// The repeat count of a tween that runs for as long as its target lives.
    static constexpr int FOREVER = 0;

    /// A tween that was never set up counts as complete.
    Tween() = default;
    Tween(TweenTarget target, double seconds, Easing easing = Easing::LINEAR);

    /// Starts over with no properties, callbacks or options. It does not put the tween on a clock or take it off.
    Tween& reset(TweenTarget target, double seconds, Easing easing = Easing::LINEAR);

    /// Any property of the target.
    Tween& animate(Getter get, Setter set, double to);
    /// A member of the target.
    Tween& animate(double& field, double to);
    /// A number that runs between two given values.
    Tween& run(double from, double to, Setter set);

    // The properties of a target that is a display object.
    Tween& xTo(double x);
    Tween& yTo(double y);
    Tween& moveTo(double x, double y);
    Tween& scaleXTo(double scale);
    Tween& scaleYTo(double scale);
    Tween& scaleTo(double scale);
    Tween& widthTo(double width);
    Tween& rotateTo(double radians);
    Tween& fadeTo(double alpha);

    Tween& setDelay(double seconds);
    /// How often it runs in all.
    Tween& setRepeatCount(int count);
    /// Whether every second run goes backwards.
    Tween& setReverse(bool reverse);
    Tween& setRoundToWhole(bool round);

    // Each replaces the callback set before.
    Tween& onStart(const Lifetime& owner, Callback callback);
    Tween& onUpdate(const Lifetime& owner, Callback callback);
    Tween& onComplete(const Lifetime& owner, Callback callback);

    void advanceTime(double seconds) override;
    /// Jumps to the end, callbacks included; an endless tween ends with its current run.
    void finish();

    bool isComplete() const { return mState == State::COMPLETE; }
    double totalTime() const { return mTotalTime; }
    /// The time into the current run.
    double currentTime() const;
    /// The eased progress of the last update.
    double progress() const { return mProgress; }
    /// Null when there is none, or no more.
    Object* target() const { return mTarget.watch.alive() ? mTarget.object : nullptr; }
    bool animates(const Object& object) const { return mTarget.watch.watches(object.lifetime()); }

private:
    enum class State { WAITING, RUNNING, COMPLETE };

    struct Property {
        Getter get;
        Setter set;
        double from;
        double to;
    };

    /// Shared, so that it survives being replaced from inside its own call.
    using Hook = std::shared_ptr<Callback>;

    struct Options {
        int runs = 1;
        bool reverse = false;
        bool roundToWhole = false;
        Hook onStart;
        Hook onUpdate;
        Hook onComplete;
    };

    Tween& animateDisplay(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double to);
    /// These three return whether the tween is still set up as it was before they ran the owner's code.
    bool call(Hook hook);
    bool start();
    bool update(double ratio);
    std::span<std::shared_ptr<Property>> liveProperties() { return std::span(mProperties).first(mLiveProperties); }

    TweenTarget mTarget;
    Easing mEasing = Easing::LINEAR;
    State mState = State::COMPLETE;
    double mTotalTime = 0;
    /// Negative during the delay.
    double mTime = 0;
    double mProgress = 0;
    int mRunsDone = 0;
    unsigned mResets = 0;
    Options mOptions;
    /// The first `mLiveProperties` are animated; the rest are left from an earlier setup, to be filled again.
    std::vector<std::shared_ptr<Property>> mProperties;
    std::size_t mLiveProperties = 0;
};

} // namespace vespry
