#pragma once

#include "platform/net/HttpMessage.h"

#include <vector>

namespace vespry {

/// Carries the requests of an `HttpClient`. Time-outs and owners are the client's business.
class HttpTransport {
public:
    struct Finished {
        HttpRequestId id = HttpRequestId::None;
        HttpResponse response;
    };

    virtual ~HttpTransport() = default;

    virtual void start(HttpRequestId id, const HttpRequest& request) = 0;
    virtual void cancel(HttpRequestId id) = 0;
    /// The status of a request under way whose status line has come, 0 before it has.
    virtual int statusSoFar(HttpRequestId id) const = 0;
    /// Moves the requests on and hands over those that have ended.
    virtual std::vector<Finished> poll() = 0;
};

} // namespace vespry
