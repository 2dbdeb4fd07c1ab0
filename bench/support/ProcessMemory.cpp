#include "support/ProcessMemory.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace vespry::ProcessMemory {

namespace {

constexpr std::int64_t KILOBYTE = 1024;

/// A line of /proc/self/status such as "VmRSS:   123456 kB".
std::int64_t statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    const std::string label = field + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label))
            return std::stoll(line.substr(label.size())) * KILOBYTE;
    }
    throw std::runtime_error("The kernel does not report " + field);
}

} // namespace

std::int64_t residentBytes() {
    return statusBytes("VmRSS");
}

std::int64_t peakBytes() {
    return statusBytes("VmHWM");
}

void resetPeak() {
    // The kernel's own way to restart the high-water mark of a process.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace vespry::ProcessMemory
