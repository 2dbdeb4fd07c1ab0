#pragma once

namespace vespry::server {

class Router;

/// The game's routes for the friend lists, the inbox, gifts and neighbour requests.
namespace FriendRoutes {

void addTo(Router& router);

} // namespace FriendRoutes
} // namespace vespry::server
