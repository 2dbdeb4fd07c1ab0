#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vespry {

/// Runs work on background threads and hands the results back to the game's thread in the order of submission.
class WorkQueue {
public:
    explicit WorkQueue(int threadCount);
    ~WorkQueue();

    /// `work` runs on a worker and must not throw. `finish` is called, and destroyed, on the game's thread.
    void submit(std::function<void()> work, std::function<void()> finish);
    /// Finishes the jobs that are done. Those submitted meanwhile wait for the next call.
    void finishDone();
    void waitUntilIdle();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> finish;
        bool done = false;
    };

    void runWorker();

    std::mutex mMutex;
    std::condition_variable mWorkWaiting;
    std::condition_variable mWorkDone;
    /// A deque, so that a worker's reference to its job survives other jobs coming and going.
    std::deque<Job> mJobs;
    std::size_t mTakenCount = 0;
    bool mStopping = false;
    std::vector<std::thread> mWorkers;
};

} // namespace vespry
