/*
 * Threads draw job indices from a shared atomic counter until the list runs out, and failures
 * leave their messages in a mutex-guarded set, so equal messages are reported once and in sorted
 * order.
 */
#include "baker/common/Jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

namespace vespry::baker {

void Jobs::run() {
    // Takes the list out first, so that a later run does not repeat these jobs, even after a
    // throw.
    const auto jobs = std::exchange(mJobs, {});
    std::atomic<size_t> next = 0;
    std::mutex errorsMutex;
    std::set<std::string> errors;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index]();
            } catch (const std::exception& error) {
                const std::scoped_lock lock(errorsMutex);
                errors.insert(error.what());
            }
        }
    };

    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        workers.emplace_back(work);
    // Destroying the jthreads joins them, so from here the errors can be read without the lock.
    workers.clear();
    if (!errors.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

} // namespace vespry::baker
