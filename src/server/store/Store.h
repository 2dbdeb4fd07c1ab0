#pragma once

namespace vespry::server {

class Router;

/// The simulated store, which takes no money and signs receipts, and the game's routes that check them.
namespace Store {

void addTo(Router& router);

} // namespace Store
} // namespace vespry::server
