#pragma once

#include "base/Url.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vespry {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Names a request under way. Ids are never reused, so cancelling a stale one is harmless.
enum class HttpRequestId : std::uint64_t { None = 0 };

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url = {};
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers = {};
    /// Unencoded. They travel as the query of a GET and as the form-encoded body of a POST.
    Url::Variables variables = {};
    /// On the runtime's clock; 0 waits without end.
    double timeoutMs = 0;

    /// The address that is requested: for a GET it includes the variables.
    std::string fullUrl() const;
};

struct HttpResponse {
    enum class Outcome {
        Answered, ///< With any status, 404 and 503 included.
        Failed,   ///< No connection, a cut-off body, an address that is not http or https.
        TimedOut,
    };

    Outcome outcome = Outcome::Answered;
    /// 0 when none arrived.
    int status = 0;
    std::string body = {};
    /// Why there was no answer. It never quotes the request, which may hold secrets.
    std::string error = {};

    static HttpResponse answer(int status, std::string body = {});
    static HttpResponse failure(std::string error);

    /// Answered with a 2xx status.
    bool ok() const;
    /// "HTTP 503", or the error.
    std::string describe() const;
};

} // namespace vespry
