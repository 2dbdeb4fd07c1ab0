#pragma once

#include "server/http/Response.h"

#include <string_view>

namespace vespry::server {

/// The game protocol's error codes that this server gives. Each ends the client's session.
enum class ErrorCode {
    ACCOUNT_NOT_FOUND = 2,
    INVALID_SIGNATURE = 3,
    INVALID_PARAMETERS = 4,
    UNKNOWN_COMMAND = 5,
    NOT_ENOUGH_CURRENCY = 11,
    NOT_ENOUGH_EXPERIENCE = 30,
    SESSION_ERROR = 60,
    VALIDATION_ERROR = 70,
    WRONG_APP_VERSION = 80,
};

/// Turns a whole packet down.
class ProtocolError : public Refusal {
public:
    ProtocolError(ErrorCode code, std::string_view reason)
        : Refusal(Response::json(ValueMap{{"service", "Command"}, {"response_code", code}, {"error_msg", reason}})) {}
};

inline void refuseUnless(bool condition, ErrorCode code, std::string_view reason) {
    if (!condition)
        throw ProtocolError(code, reason);
}

} // namespace vespry::server
