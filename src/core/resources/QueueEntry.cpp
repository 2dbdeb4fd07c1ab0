/*
 * Keeps the state and timing of one queue node and passes openings, byte counts and completion up
 * through its parents.
 */
#include "core/resources/QueueEntry.h"

#include "core/resources/QueueGroup.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace vespry {
namespace {

constexpr std::int64_t BITS_PER_BYTE = 8;

std::int64_t nowMs() {
    return Runtime::current().clock().nowMs();
}

} // namespace

int LoadStatistics::kilobitsPerSecond() const {
    // Bits per millisecond equal kilobits per second: 125000 bytes in 500 ms give 2000. The
    // minimum of 1 ms avoids a division by zero.
    return static_cast<int>(static_cast<std::int64_t>(bytes) * BITS_PER_BYTE / std::max<std::int64_t>(totalMs, 1));
}

void QueueEntry::start() {
    if (!isIdle())
        return;
    // Set before onStart, which may complete the entry inside the call.
    mState = State::Loading;
    beginTiming();
    onStart();
}

void QueueEntry::unload() {
    mState = State::Idle;
    onUnload();
}

void QueueEntry::beginTiming() {
    mStatistics = {.startMs = nowMs()};
    mOpened = false;
}

void QueueEntry::noteOpened() {
    // Stops at the first entry already marked, so each keeps the latency of its first file.
    for (QueueEntry* entry = this; entry && !entry->mOpened; entry = entry->mParent) {
        entry->mOpened = true;
        entry->mStatistics.latencyMs = nowMs() - entry->mStatistics.startMs;
    }
}

void QueueEntry::noteBytes(std::size_t bytes) {
    for (QueueEntry* entry = this; entry; entry = entry->mParent)
        entry->mStatistics.bytes += bytes;
}

void QueueEntry::noteFinished() {
    mStatistics.totalMs = nowMs() - mStatistics.startMs;
}

void QueueEntry::complete() {
    mState = State::Loaded;
    noteFinished();
    if (mParent)
        mParent->onChildCompleted(*this);
}

} // namespace vespry
