#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vespry::server {

class Router;

/// Serves the portraits and the feed pictures, and the lookup table that leads the client to the latter.
namespace Pictures {

/// The pictures are "portrait_ID.png" and "feed_SKU.png". The folder is listed once, here; a request only ever picks
/// from that list.
void addTo(Router& router, const std::filesystem::path& folder);

std::string portraitUrl(std::string_view baseUrl, std::string_view socialId);

} // namespace Pictures
} // namespace vespry::server
