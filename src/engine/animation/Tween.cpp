/*
 * Runs a tween from its delay through its runs to completion, writing eased values through
 * setters. Setup calls fill property slots and options; advanceTime() then calls start() once the
 * delay is over, and update() for each run that ends and for the time left over. Setters and
 * callbacks may reset the tween while it is being advanced. So call() and update() compare mResets
 * before and after, and their callers stop at once when the setup has changed.
 */
#include "engine/animation/Tween.h"

#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vespry {
namespace {

/// Frame times do not add up exactly; without this a tween could end a frame late.
constexpr double TIME_TOLERANCE = 1e-9;

// The comparison also turns NaN into zero.
double lengthOrZero(double seconds) {
    return seconds > 0 ? seconds : 0;
}

// An empty callback gives a null hook, which is how a callback is taken away again.
std::shared_ptr<Tween::Callback> makeHook(const Lifetime& owner, Tween::Callback callback) {
    return callback ? std::make_shared<Tween::Callback>(owner.guard(std::move(callback))) : nullptr;
}

} // namespace

Tween::Tween(TweenTarget target, double seconds, Easing easing) {
    reset(std::move(target), seconds, easing);
}

Tween& Tween::reset(TweenTarget target, double seconds, Easing easing) {
    mTarget = std::move(target);
    mEasing = easing;
    mState = State::WAITING;
    mTotalTime = lengthOrZero(seconds);
    mTime = 0;
    mProgress = 0;
    mRunsDone = 0;
    ++mResets;
    mOptions = {};
    // Those that no update is calling are filled again by the next setup, so that a tween set up anew makes nothing.
    // What their functions hold is let go at once.
    for (std::shared_ptr<Property>& property : liveProperties()) {
        // A count above one means that update() is inside this property's setter, and overwriting
        // it would destroy the function that is running. Such a slot is only let go.
        if (property.use_count() > 1)
            property = nullptr;
        else
            *property = {};
    }
    // Must follow the loop, because liveProperties() spans this many slots.
    mLiveProperties = 0;
    return *this;
}

Tween& Tween::animate(Getter get, Setter set, double to) {
    if (!mTarget.watch.alive())
        return *this;
    // A waiting tween reads its start values in start(), so zero is a placeholder. A property
    // added to a running tween starts from the present value, read before the getter is moved
    // away.
    const double from = mState == State::RUNNING ? get() : 0;
    Property property{std::move(get), std::move(set), from, to};
    if (mLiveProperties == mProperties.size())
        mProperties.push_back(nullptr);
    std::shared_ptr<Property>& slot = mProperties[mLiveProperties++];
    if (slot)
        *slot = std::move(property);
    else
        slot = std::make_shared<Property>(std::move(property));
    return *this;
}

// Keeps a reference to the field, which must live as long as the target's lifetime.
Tween& Tween::animate(double& field, double to) {
    return animate([&field] { return field; }, [&field](double value) { field = value; }, to);
}

Tween& Tween::run(double from, double to, Setter set) {
    return animate([from] { return from; }, std::move(set), to);
}

Tween& Tween::animateDisplay(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double to) {
    // Comes before the cast, since the object pointer dangles once the lifetime has ended. A
    // target given as a bare lifetime has no object and ends in the exception.
    if (!mTarget.watch.alive())
        return *this;
    auto* object = dynamic_cast<DisplayObject*>(mTarget.object);
    if (!object)
        throw std::logic_error("The tween's target is not a display object");
    return animate([=] { return (object->*get)(); }, [=](double value) { (object->*set)(value); }, to);
}

Tween& Tween::xTo(double x) {
    return animateDisplay(&DisplayObject::x, &DisplayObject::setX, x);
}

Tween& Tween::yTo(double y) {
    return animateDisplay(&DisplayObject::y, &DisplayObject::setY, y);
}

Tween& Tween::moveTo(double x, double y) {
    return xTo(x).yTo(y);
}

Tween& Tween::scaleXTo(double scale) {
    return animateDisplay(&DisplayObject::scaleX, &DisplayObject::setScaleX, scale);
}

Tween& Tween::scaleYTo(double scale) {
    return animateDisplay(&DisplayObject::scaleY, &DisplayObject::setScaleY, scale);
}

Tween& Tween::scaleTo(double scale) {
    return scaleXTo(scale).scaleYTo(scale);
}

Tween& Tween::widthTo(double width) {
    return animateDisplay(&DisplayObject::width, &DisplayObject::setWidth, width);
}

Tween& Tween::rotateTo(double radians) {
    return animateDisplay(&DisplayObject::rotation, &DisplayObject::setRotation, radians);
}

Tween& Tween::fadeTo(double alpha) {
    return animateDisplay(&DisplayObject::alpha, &DisplayObject::setAlpha, alpha);
}

Tween& Tween::setDelay(double seconds) {
    // Once the tween has started, its time belongs to a run and a delay no longer applies.
    if (mState == State::WAITING)
        mTime = -lengthOrZero(seconds);
    return *this;
}

Tween& Tween::setRepeatCount(int count) {
    mOptions.runs = count;
    return *this;
}

Tween& Tween::setReverse(bool reverse) {
    mOptions.reverse = reverse;
    return *this;
}

Tween& Tween::setRoundToWhole(bool round) {
    mOptions.roundToWhole = round;
    return *this;
}

Tween& Tween::onStart(const Lifetime& owner, Callback callback) {
    mOptions.onStart = makeHook(owner, std::move(callback));
    return *this;
}

Tween& Tween::onUpdate(const Lifetime& owner, Callback callback) {
    mOptions.onUpdate = makeHook(owner, std::move(callback));
    return *this;
}

Tween& Tween::onComplete(const Lifetime& owner, Callback callback) {
    mOptions.onComplete = makeHook(owner, std::move(callback));
    return *this;
}

double Tween::currentTime() const {
    return std::clamp(mTime, 0.0, mTotalTime);
}

void Tween::advanceTime(double seconds) {
    if (isComplete())
        return;
    // Time beyond the delay counts towards the first run: with a delay of 0.2, a step of 0.5
    // leaves 0.3.
    mTime += lengthOrZero(seconds);
    if (mTime < -TIME_TOLERANCE || (mState == State::WAITING && !start()))
        return;

    // One step can end several runs. With 3 runs of 1 second, a step of 2.5 writes the end values
    // twice and leaves 0.5 for the update below.
    while (mTime >= mTotalTime - TIME_TOLERANCE) {
        // An endless tween with no length would never leave this loop, and one without a living
        // target has nothing to move. Both complete after this run, as a count of 0 is already
        // reached.
        const bool endless = mOptions.runs == FOREVER && mTotalTime > 0 && mTarget.watch.alive();
        const bool last = !endless && mRunsDone + 1 >= mOptions.runs;
        if (!update(1))
            return;
        if (last) {
            // Set before the callback, so that a reset in there is not overwritten afterwards.
            mState = State::COMPLETE;
            call(mOptions.onComplete);
            return;
        }
        ++mRunsDone;
        mTime -= mTotalTime;
    }
    // A run that has just ended keeps its end values for this frame instead of jumping to the
    // start of the next. The division is sound too, as mTotalTime is larger than mTime here.
    if (mTime > TIME_TOLERANCE)
        update(mTime / mTotalTime);
}

void Tween::finish() {
    if (mOptions.runs == FOREVER)
        mOptions.runs = mRunsDone + 1;
    // The time left in all runs: with 3 runs of 1 second, one done and 0.25 into the second, it is
    // 2 - 0.25 = 1.75. During a delay mTime is negative, so the rest of the delay is added.
    advanceTime(mTotalTime * (mOptions.runs - mRunsDone) - mTime);
}

// The hook is taken by value, which keeps the function alive if it replaces itself. The result is
// also false when the callback has finished the tween.
bool Tween::call(Hook hook) {
    const unsigned resets = mResets;
    if (hook)
        (*hook)();
    return resets == mResets && !isComplete();
}

bool Tween::start() {
    mState = State::RUNNING;
    if (!call(mOptions.onStart))
        return false;
    if (mTarget.watch.alive()) {
        // Read after onStart, so that whatever the callback moves is where the tween begins.
        for (const auto& property : liveProperties())
            property->from = property->get();
    }
    return true;
}

bool Tween::update(double ratio) {
    // Runs are counted from zero, so the second, fourth and so on go back.
    const bool backwards = mOptions.reverse && mRunsDone % 2 == 1;
    mProgress = ease(mEasing, backwards ? 1 - ratio : ratio);

    const unsigned resets = mResets;
    // The target is checked before each setter, because the one before may have ended its
    // lifetime.
    for (std::size_t i = 0; i < mLiveProperties && mTarget.watch.alive(); ++i) {
        // This copy keeps the setter alive during its call and is what reset() sees in the use
        // count.
        const auto property = mProperties[i];
        const double value = std::lerp(property->from, property->to, mProgress);
        // Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
        property->set(mOptions.roundToWhole ? std::floor(value + 0.5) : value);
        if (resets != mResets)
            return false;
    }
    return call(mOptions.onUpdate);
}

} // namespace vespry
