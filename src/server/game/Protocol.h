#pragma once

#include <string_view>

namespace vespry::server {

class Router;

/// The "game" route: checks a packet's signature, and logs in or runs the packet's actions, each of them once.
namespace Protocol {

/// Any other client is told to update.
inline constexpr std::string_view CLIENT_VERSION = "46.17";

void addTo(Router& router);

} // namespace Protocol
} // namespace vespry::server
