#pragma once

#include "base/Url.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// A scripted HTTP server on a free loopback port. Paths without a script answer 404.
class HttpPeer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// As sent, without the "?".
        std::string query;
        std::string body;
        /// By the names as sent.
        std::map<std::string, std::string> headers;

        /// Those of the query, then those of the form.
        Url::Variables variables() const;
        /// The first of that name, or "".
        std::string variable(std::string_view name) const;
    };

    struct Reply {
        int status = 200;
        std::string body = {};
        std::map<std::string, std::string> headers = {};
        /// Hangs up before the announced end of the body.
        bool cutOff = false;
        /// When valid, the status line and headers go out at once and the body only once this is ready.
        std::shared_future<void> bodyAfter = {};
    };

    /// Runs on a thread of the server.
    using Script = std::function<Reply(const Request&)>;

    HttpPeer();
    ~HttpPeer();

    /// "http://127.0.0.1:port" followed by the path.
    std::string url(std::string_view path = "/") const;

    /// For GET and POST alike. Replaces the path's earlier script.
    void on(const std::string& path, Script script);
    void reply(const std::string& path, Reply reply);

    /// Every request so far, oldest first.
    std::vector<Request> requests() const;

private:
    struct Server;
    std::unique_ptr<Server> mServer;
};

} // namespace vespry
