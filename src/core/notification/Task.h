#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vespry {

/// The name of a request or announcement on the message center. Tasks are compile-time constants: comparing two is
/// comparing two numbers, and they can be the cases of a switch.
class Task {
public:
    consteval explicit Task(std::string_view name) : mName(name) {
        for (const char character : name) {
            mId = (mId ^ static_cast<unsigned char>(character)) * FNV_PRIME;
        }
    }

    constexpr std::string_view name() const { return mName; }
    constexpr operator std::uint64_t() const { return mId; }

private:
    static constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
    static constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;

    std::string_view mName;
    std::uint64_t mId = FNV_OFFSET;
};

using TaskList = std::vector<Task>;

} // namespace vespry

// A list of tasks is written once; these two turn it into its constants and into its table.
#define VESPRY_DEFINE_TASK(constant, text) inline constexpr Task constant{text};
#define VESPRY_LIST_TASK(constant, text) constant,
