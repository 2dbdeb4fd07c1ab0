#pragma once

#include <cstdint>

namespace vespry {

/// Counts the calls of operator new on this thread since it was made. What C libraries take with malloc is not ours,
/// and is not counted.
class AllocationCounter {
public:
    AllocationCounter();

    std::int64_t count() const;

private:
    std::int64_t mStart;
};

} // namespace vespry
