/*
 * Builds JSON replies, all through `json`, so that they share one content type; an error's reason
 * lies under "error", then "message".
 */
#include "server/http/Response.h"

#include "base/Json.h"

namespace vespry::server {

Response Response::json(const Value& value, int status) {
    return {status, "application/json", Json::write(value)};
}

Response Response::done() {
    return json(ValueMap{});
}

Response Response::error(int status, std::string_view reason) {
    return json(ValueMap{{"error", ValueMap{{"message", reason}}}}, status);
}

} // namespace vespry::server
