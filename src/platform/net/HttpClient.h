#pragma once

#include "base/Lifetime.h"
#include "platform/net/HttpMessage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vespry {

class Clock;
class HttpTransport;

/// Sends HTTP requests without blocking. Each gets exactly one response, between frames and never inside `send`,
/// unless it is cancelled or its owner's lifetime ends first.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient(const Clock& clock, std::unique_ptr<HttpTransport> transport);
    ~HttpClient();

    /// A request whose owner has gone still travels to its end; only the response is dropped.
    HttpRequestId send(const Lifetime& owner, const HttpRequest& request, Callback onResponse);
    /// Aborts the request; its callback is not called.
    void cancel(HttpRequestId id);
    std::size_t pendingCount() const;

    /// Delivers the responses that have arrived, then the time-outs.
    void poll();

private:
    struct Pending;

    void deliver(HttpRequestId id, const HttpResponse& response);

    const Clock& mClock;
    std::unique_ptr<HttpTransport> mTransport;
    std::vector<Pending> mPending;
    std::uint64_t mLastId = 0;
};

} // namespace vespry
