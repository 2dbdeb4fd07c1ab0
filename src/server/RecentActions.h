#pragma once

#include "base/Value.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace vespry::server {

/// A game action that the server ran.
struct ActionRecord {
    std::string name;
    Value args;
    Value result;
};

/// The latest actions that the server ran, for tests to read: the last thousand, or fewer when they would take more
/// than a few megabytes, since a client may send arguments as large as a request allows. The newest stays whatever
/// its size.
class RecentActions {
public:
    static constexpr std::size_t MAX_COUNT = 1000;
    static constexpr std::size_t MAX_BYTES = 4 * 1024 * 1024;

    void add(ActionRecord record);
    /// Oldest first.
    std::vector<ActionRecord> list() const;

private:
    struct Kept {
        ActionRecord record;
        std::size_t bytes;
    };

    std::deque<Kept> mKept;
    std::size_t mBytes = 0;
};

} // namespace vespry::server
