#pragma once

#include "core/net/router/Network.h"

#include <optional>
#include <string>

namespace vespry {

/// What the player is told about a logout: the "type" and "text" of the logout tasks. A logout that the player asked
/// for has no text.
struct LogoutError {
    int type = Network::ERROR_NONE;
    std::optional<std::string> text;

    static LogoutError outOfSync();
    static LogoutError cannotConnect();
    static LogoutError maintenance();
    /// For a game login that was refused or has ended.
    static LogoutError of(const SessionEvent& event);
};

} // namespace vespry
