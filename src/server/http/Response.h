#pragma once

#include "base/Value.h"

#include <exception>
#include <string>
#include <string_view>

namespace vespry::server {

namespace Status {
inline constexpr int OK = 200;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int METHOD_NOT_ALLOWED = 405;
inline constexpr int CONFLICT = 409;
inline constexpr int TOO_LARGE = 413;
inline constexpr int INTERNAL_ERROR = 500;
inline constexpr int BAD_GATEWAY = 502;
} // namespace Status

struct Response {
    int status = Status::OK;
    std::string contentType;
    std::string body;

    static Response json(const Value& value, int status = Status::OK);
    /// An empty JSON object, for callers that only look at the status.
    static Response done();
    static Response error(int status, std::string_view reason);
};

/// Thrown to turn a request down: whatever it has stored so far is undone, and this is the reply.
class Refusal : public std::exception {
public:
    explicit Refusal(Response response) : mResponse(std::move(response)) {}
    Refusal(int status, std::string_view reason) : mResponse(Response::error(status, reason)) {}

    const Response& response() const { return mResponse; }
    const char* what() const noexcept override { return mResponse.body.c_str(); }

private:
    Response mResponse;
};

} // namespace vespry::server
