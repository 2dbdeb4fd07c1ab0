#pragma once

namespace vespry::server {

class Router;

/// The simulated social network: its login, its graph, the far ends of its dialogs, and the like page.
namespace SocialNetwork {

void addTo(Router& router);

} // namespace SocialNetwork
} // namespace vespry::server
