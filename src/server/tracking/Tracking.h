#pragma once

#include "base/Url.h"

#include <vector>

namespace vespry::server {

class Router;
struct World;

/// The far end of the tracking client: hands out signing keys and the time, and keeps the latest events.
namespace Tracking {

void addTo(Router& router);

/// Oldest first, without their signatures.
std::vector<Url::Variables> events(World& world);

} // namespace Tracking
} // namespace vespry::server
