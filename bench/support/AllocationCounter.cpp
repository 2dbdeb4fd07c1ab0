/*
 * Replaces the global operator new and delete with malloc and free, keeping a tally per thread
 * from which each counter subtracts its starting value.
 */
#include "support/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

// The standard library's array and non-throwing forms call these.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for 0 bytes, which would look like a failure.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace vespry {

AllocationCounter::AllocationCounter() : mStart(allocations) {}

std::int64_t AllocationCounter::count() const {
    return allocations - mStart;
}

} // namespace vespry
