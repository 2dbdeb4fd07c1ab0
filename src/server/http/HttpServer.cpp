#include "server/http/HttpServer.h"

#include "server/ServerError.h"

#include <atomic>
#include <fmt/format.h>
#include <httplib.h>
#include <thread>

namespace vespry::server {
namespace {

constexpr std::size_t THREAD_COUNT = 16;
constexpr time_t SILENT_PEER_SECONDS = 2;

void write(const Response& response, httplib::Response& out) {
    out.status = response.status;
    out.set_header("Cache-Control", "no-store");
    out.set_content(response.body, response.contentType);
}

/// The library's own parser drops a repeated pair, which a signature covers.
Url::Variables queryOf(const httplib::Request& in) {
    const auto mark = in.target.find('?');
    return mark == std::string::npos ? Url::Variables{} : Url::parseQuery(std::string_view(in.target).substr(mark + 1));
}

Response dispatch(const HttpServer::Handler& handler, const httplib::Request& in, Url::Variables variables) {
    if (!in.path.starts_with(BASE_PATH))
        return Response::error(Status::NOT_FOUND, "no such route");
    return handler({.isPost = in.method == "POST",
                    .route = in.path.substr(BASE_PATH.size()),
                    .variables = std::move(variables),
                    .baseUrl = fmt::format("http://{}{}", in.get_header_value("Host"), BASE_PATH)});
}

Response dispatchPost(const HttpServer::Handler& handler, const httplib::Request& in,
                      const httplib::ContentReader& read) {
    if (in.is_multipart_form_data())
        return Response::error(Status::BAD_REQUEST, "not a form");
    // Counted here, since the library's limit covers neither chunked nor compressed bodies.
    std::string body;
    const bool complete = read([&](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return body.size() <= HttpServer::MAX_BODY_BYTES;
    });
    if (!complete)
        return Response::error(Status::TOO_LARGE, "the body is too large or incomplete");
    return dispatch(handler, in, Url::parseQuery(body));
}

} // namespace

struct HttpServer::Listener {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> hasEnded = false;
    int socket = -1;
};

HttpServer::HttpServer(const std::string& host, int port, Handler handler) : mListener(std::make_unique<Listener>()) {
    httplib::Server& server = mListener->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
    server.set_tcp_nodelay(true);
    // A connection that is kept alive holds a thread, and holds up the shutdown.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(SILENT_PEER_SECONDS);
    server.set_payload_max_length(MAX_BODY_BYTES);
    // The default options would let a second server share the port.
    server.set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        mListener->socket = socket;
    });
    server.Get(".*", [handler](const httplib::Request& in, httplib::Response& out) {
        write(dispatch(handler, in, queryOf(in)), out);
    });
    server.Post(".*", [handler](const httplib::Request& in, httplib::Response& out,
                                const httplib::ContentReader& read) { write(dispatchPost(handler, in, read), out); });

    mPort = port == 0 ? server.bind_to_any_port(host) : server.bind_to_port(host, port) ? port : -1;
    if (mPort < 0)
        throw ServerError(fmt::format("cannot listen on {}, port {}", host, port));
    // The library's backlog of five would make a sixth caller wait a second.
    ::listen(mListener->socket, SOMAXCONN);

    mListener->thread = std::thread([listener = mListener.get()] {
        listener->server.listen_after_bind();
        listener->hasEnded = true;
    });
    // Stopping a server that is not yet running has no effect.
    while (!server.is_running() && !mListener->hasEnded)
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    mListener->server.stop();
    mListener->thread.join();
}

} // namespace vespry::server
