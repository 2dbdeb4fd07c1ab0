#pragma once

#include <string_view>

namespace vespry {
class Value;
}

/// The codes with which the game server refuses a post. Every one of them ends the login.
namespace vespry::ServerErrors {

inline constexpr int WRONG_APP_VERSION = 80;

/// Empty for an unknown code.
std::string_view nameOf(int code);

/// Tells a developer why the server refused, from the reply's envelope.
void showDebugPopup(const Value& envelope);

} // namespace vespry::ServerErrors
