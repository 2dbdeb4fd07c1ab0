/*
 * Keeps one-shot timers in a list sorted by due time, so that `fireDue` need only look at the
 * front. `after` inserts in order, and the rising ids tell the timers of the current round from
 * those its callbacks add.
 */
#include "platform/time/Timers.h"

#include "platform/time/Clock.h"

#include <algorithm>
#include <utility>

namespace vespry {

struct Timers::Timer {
    TimerId id;
    double dueMs;
    Lifetime::Watch owner;
    std::function<void()> callback;
};

Timers::Timers(const Clock& clock) : mClock(clock) {}

Timers::~Timers() = default;

TimerId Timers::after(const Lifetime& owner, double delayMs, std::function<void()> callback) {
    const TimerId id{++mLastId};
    // A negative delay counts as 0.
    const double dueMs = static_cast<double>(mClock.nowMs()) + (delayMs > 0 ? delayMs : 0);
    // Goes behind timers with the same due time, so equal ones fire in the order they were set: of
    // two due at 500, the older comes first.
    mTimers.insert(std::ranges::upper_bound(mTimers, dueMs, {}, &Timer::dueMs),
                   {id, dueMs, owner.watch(), std::move(callback)});
    return id;
}

TimerId Timers::nextFrame(const Lifetime& owner, std::function<void()> callback) {
    return after(owner, 0, std::move(callback));
}

void Timers::cancel(TimerId id) {
    std::erase_if(mTimers, [id](const Timer& timer) { return timer.id == id; });
}

bool Timers::isPending(TimerId id) const {
    return std::ranges::any_of(mTimers, [id](const Timer& timer) { return timer.id == id && timer.owner.alive(); });
}

void Timers::fireDue() {
    const auto nowMs = static_cast<double>(mClock.nowMs());
    const TimerId newest{mLastId};
    // A timer set by a callback sorts behind all that were already due, so the first such timer ends the round.
    while (!mTimers.empty() && mTimers.front().dueMs <= nowMs && mTimers.front().id <= newest) {
        // Moved out and erased before the call, because the callback may set or cancel timers and
        // so shift the list.
        const Timer timer = std::move(mTimers.front());
        mTimers.erase(mTimers.begin());
        if (timer.owner.alive())
            timer.callback();
    }
}

} // namespace vespry
