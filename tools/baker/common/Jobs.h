#pragma once

#include <functional>
#include <vector>

namespace vespry::baker {

/// Work that runs side by side on all cores.
class Jobs {
public:
    void add(std::function<void()> job) { mJobs.push_back(std::move(job)); }

    /// Runs the jobs added so far. One that fails does not stop the others: the error thrown at the end lists all.
    void run();

private:
    std::vector<std::function<void()>> mJobs;
};

} // namespace vespry::baker
