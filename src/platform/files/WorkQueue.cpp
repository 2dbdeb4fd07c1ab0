/*
 * Runs submitted jobs on worker threads and their second halves on the thread that calls
 * finishDone; mMutex guards the queue, whose first mTakenCount jobs are those that workers have
 * taken.
 */
#include "platform/files/WorkQueue.h"

#include <algorithm>
#include <utility>

namespace vespry {

WorkQueue::WorkQueue(int threadCount) {
    for (int i = 0; i < threadCount; ++i)
        mWorkers.emplace_back(&WorkQueue::runWorker, this);
}

WorkQueue::~WorkQueue() {
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWorkWaiting.notify_all();
    for (std::thread& worker : mWorkers)
        worker.join();
}

void WorkQueue::submit(std::function<void()> work, std::function<void()> finish) {
    const std::lock_guard lock(mMutex);
    mJobs.push_back({std::move(work), std::move(finish)});
    mWorkWaiting.notify_one();
}

void WorkQueue::finishDone() {
    std::unique_lock lock(mMutex);
    // Only the done jobs at the front count, which keeps the order: with done, done, running, done
    // it is 2.
    for (auto count = std::ranges::find(mJobs, false, &Job::done) - mJobs.begin(); count > 0; --count) {
        {
            // The inner scope destroys the job before the lock is taken again. Its finish runs
            // unlocked, so it may submit more.
            const Job job = std::move(mJobs.front());
            mJobs.pop_front();
            // The jobs behind have moved up one place.
            --mTakenCount;
            lock.unlock();
            job.finish();
        }
        lock.lock();
    }
}

void WorkQueue::waitUntilIdle() {
    std::unique_lock lock(mMutex);
    mWorkDone.wait(lock, [this] { return std::ranges::all_of(mJobs, &Job::done); });
}

void WorkQueue::runWorker() {
    std::unique_lock lock(mMutex);
    while (true) {
        mWorkWaiting.wait(lock, [this] { return mStopping || mTakenCount < mJobs.size(); });
        // Jobs not yet taken are dropped.
        if (mStopping)
            return;
        Job& job = mJobs[mTakenCount++];
        lock.unlock();
        job.work();
        lock.lock();
        job.done = true;
        mWorkDone.notify_all();
    }
}

} // namespace vespry
