/*
 * Keeps a list of tweens and other animatables and moves them on by the seconds of a frame. New
 * entries go to the end of the list through append(). Removing blanks an entry in place, and
 * advanceTime() erases blank, dead and completed ones once its pass is over. The queries skip what
 * is no longer active, so a removal shows at once, even in mid-pass.
 */
#include "engine/animation/AnimationClock.h"

#include <algorithm>

namespace vespry {

Tween& AnimationClock::tween(TweenTarget target, double seconds, Easing easing) {
    const auto tween = create<Tween>(std::move(target), seconds, easing);
    add(*tween);
    return *tween;
}

// The tween has no properties; it only counts its time until the completion hook runs.
std::shared_ptr<Tween> AnimationClock::delayCall(const Lifetime& owner, double seconds, Tween::Callback callback) {
    return sharedFrom(&tween(owner, seconds).onComplete(owner, std::move(callback)));
}

void AnimationClock::add(Tween& tween) {
    append({&tween, tween.lifetime().watch(), sharedFrom(&tween)});
}

void AnimationClock::add(Animatable& animatable, const Lifetime& lifetime) {
    append({&animatable, lifetime.watch(), nullptr});
}

void AnimationClock::append(Entry entry) {
    // Only a living entry counts as present, since a new object may have the address of a dead one
    // that is still listed.
    const bool present = std::ranges::any_of(
        mEntries, [&](const Entry& each) { return each.animatable == entry.animatable && each.watch.alive(); });
    if (!present)
        mEntries.push_back(std::move(entry));
}

void AnimationClock::remove(const Animatable& animatable) {
    std::ranges::replace_if(
        mEntries, [&](const Entry& entry) { return entry.animatable == &animatable; }, Entry{});
}

void AnimationClock::removeTweens(const Object& target) {
    std::ranges::replace_if(
        mEntries, [&](const Entry& entry) { return entry.animates(target); }, Entry{});
}

void AnimationClock::clear() {
    std::ranges::fill(mEntries, Entry{});
}

bool AnimationClock::contains(const Animatable& animatable) const {
    return std::ranges::any_of(mEntries,
                               [&](const Entry& entry) { return entry.animatable == &animatable && entry.active(); });
}

bool AnimationClock::containsTweens(const Object& target) const {
    return std::ranges::any_of(mEntries, [&](const Entry& entry) { return entry.active() && entry.animates(target); });
}

std::size_t AnimationClock::size() const {
    return std::ranges::count_if(mEntries, &Entry::active);
}

void AnimationClock::advanceTime(double seconds) {
    if (mPaused)
        return;
    // The count is taken first, so that what callbacks append waits for the next pass. Access is
    // by index because an append can move the vector's storage.
    for (std::size_t i = 0, count = mEntries.size(); i < count; ++i) {
        if (mEntries[i].active())
            mEntries[i].animatable->advanceTime(seconds);
    }
    // A tween that its own callback has reset is active again by now and keeps its place.
    std::erase_if(mEntries, [](const Entry& entry) { return !entry.active(); });
}

} // namespace vespry
