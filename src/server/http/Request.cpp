/*
 * Looks up a request's variables by a plain walk in the order they came.
 */
#include "server/http/Request.h"

#include "server/http/Response.h"

namespace vespry::server {

std::optional<std::string> Request::find(std::string_view name) const {
    for (const auto& [key, value] : variables) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

std::string Request::require(std::string_view name) const {
    auto value = find(name);
    // An empty value counts as missing here, while `find` hands it back like any other.
    if (!value || value->empty())
        throw Refusal(Status::BAD_REQUEST, std::string(name) + " is missing");
    return std::move(*value);
}

} // namespace vespry::server
