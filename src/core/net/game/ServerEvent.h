#pragma once

#include "base/Value.h"

#include <string>

namespace vespry {

/// One answer of the game server, under a name.
struct ServerEvent {
    /// The type of an action result, whose `params` are {action, ares}.
    static constexpr char onServerResponse[] = "onServerResponse";

    std::string type;
    Value params;
};

} // namespace vespry
