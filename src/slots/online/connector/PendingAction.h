#pragma once

#include <string>

namespace vespry {

/// An action that is sent again and again, until an answer ends it or its sends are spent.
struct PendingAction {
    std::string name;
    /// Milliseconds until the next send.
    int delay = 0;
    /// The sends that are left.
    int retries = 0;
};

} // namespace vespry
