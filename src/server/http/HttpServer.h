#pragma once

#include "server/http/Request.h"
#include "server/http/Response.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace vespry::server {

/// Listens on a port for as long as it lives, and hands each request under the base path to the handler, on one of
/// several threads, once the request has come whole. Its destruction waits for the requests under way, which the
/// deadline bounds.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;
    /// A client has that long from connecting to send its request whole, and again to take its reply.
    static constexpr std::chrono::milliseconds REQUEST_DEADLINE = std::chrono::seconds(5);

    /// Port 0 picks a free one. Throws a `ServerError` when it cannot listen.
    HttpServer(const std::string& host, int port, Handler handler,
               std::chrono::milliseconds requestDeadline = REQUEST_DEADLINE);
    ~HttpServer();

    int port() const { return mPort; }

private:
    struct Listener;

    std::unique_ptr<Listener> mListener;
    int mPort;
};

} // namespace vespry::server
