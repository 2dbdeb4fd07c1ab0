#pragma once

namespace vespry::server {

class Router;

/// The routes that lead from a device or a social login to a game account, and that link and unlink the two.
namespace AccountRoutes {

void addTo(Router& router);

} // namespace AccountRoutes
} // namespace vespry::server
