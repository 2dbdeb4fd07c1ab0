#pragma once

#include "base/Url.h"

#include <optional>
#include <string>
#include <string_view>

namespace vespry::server {

/// Every route lies under this path.
inline constexpr std::string_view BASE_PATH = "/vespry/";

/// An HTTP request, as far as the routes care.
struct Request {
    bool isPost = false;
    /// The path after the base path.
    std::string route;
    /// Those of the query, or of the form when it is a post.
    Url::Variables variables;
    /// The server's base address as this client knows it.
    std::string baseUrl;

    /// The first variable of that name.
    std::optional<std::string> find(std::string_view name) const;
    /// Refuses the request when the variable is missing or empty.
    std::string require(std::string_view name) const;
};

} // namespace vespry::server
