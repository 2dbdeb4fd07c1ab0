#pragma once

#include <cstdint>

/// What this process holds in memory, as the kernel counts it: everything, the C libraries' and the GPU driver's too.
namespace vespry::ProcessMemory {

/// The resident set now.
std::int64_t residentBytes();
/// The highest resident set since the start or the latest `resetPeak`.
std::int64_t peakBytes();
/// Brings the peak down to what is resident now.
void resetPeak();

} // namespace vespry::ProcessMemory
