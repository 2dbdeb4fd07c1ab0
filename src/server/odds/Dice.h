#pragma once

#include "base/Random.h"

#include <optional>
#include <vector>

namespace vespry::server {

/// The server's source of chance: libsodium's, until a test seeds it.
class Dice final : public Random {
public:
    void seed(std::uint64_t seed) { mSeeded.emplace(seed); }

    std::uint64_t nextBits() override;

    /// One item of a list that is not empty.
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[below(static_cast<int>(items.size()))];
    }

private:
    std::optional<SeededRandom> mSeeded;
    /// Fetched in bulk, since every fetch is a system call.
    std::vector<std::uint64_t> mUnused;
};

} // namespace vespry::server
