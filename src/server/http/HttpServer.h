#pragma once

#include "server/http/Request.h"
#include "server/http/Response.h"

#include <functional>
#include <memory>
#include <string>

namespace vespry::server {

/// Listens on a port for as long as it lives, and hands each request under the base path to the handler, on one of
/// several threads. Its destruction waits for the requests under way.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;

    /// Port 0 picks a free one. Throws a `ServerError` when it cannot listen.
    HttpServer(const std::string& host, int port, Handler handler);
    ~HttpServer();

    int port() const { return mPort; }

private:
    struct Listener;

    std::unique_ptr<Listener> mListener;
    int mPort;
};

} // namespace vespry::server
