#include "server/http/HttpServer.h"

#include "server/ServerError.h"
#include "server/http/ConnectionStream.h"
#include "server/http/RequestGate.h"

#include <fmt/format.h>
#include <httplib.h>
#include <unistd.h>

namespace vespry::server {
namespace {

constexpr std::size_t THREAD_COUNT = 16;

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

/// The library reads, routes and answers one request on a connection that the gate hands over; its own loop, which
/// holds a thread for each connection from the first byte on, never runs.
class Library : public httplib::Server {
public:
    void answer(RequestGate::Arrival arrival, std::chrono::milliseconds writeTimeOut) {
        ConnectionStream stream(arrival.socket, std::move(arrival.bytes), arrival.deadline, writeTimeOut);
        bool isClosed = false;
        process_request(stream, true, isClosed, nullptr);
        shutdown(arrival.socket, SHUT_RDWR);
        close(arrival.socket);
    }
};

} // namespace

struct HttpServer::Listener {
    Library library;
    int socket = -1;
    std::unique_ptr<httplib::ThreadPool> workers;
    std::unique_ptr<RequestGate> gate;
};

HttpServer::HttpServer(const std::string& host, int port, Handler handler, std::chrono::milliseconds requestDeadline)
    : mListener(std::make_unique<Listener>()) {
    Library& library = mListener->library;
    library.set_payload_max_length(MAX_BODY_BYTES);
    // The default options would let a second server share the port.
    library.set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        mListener->socket = socket;
    });
    library.Get(".*", [handler](const httplib::Request& in, httplib::Response& out) {
        write(dispatch(handler, in, queryOf(in)), out);
    });
    library.Post(".*", [handler](const httplib::Request& in, httplib::Response& out,
                                 const httplib::ContentReader& read) { write(dispatchPost(handler, in, read), out); });

    mPort = port == 0 ? library.bind_to_any_port(host) : library.bind_to_port(host, port) ? port : -1;
    if (mPort < 0)
        throw ServerError(fmt::format("cannot listen on {}, port {}", host, port));
    // The library's backlog of five would make a sixth caller wait a second.
    ::listen(mListener->socket, SOMAXCONN);

    mListener->workers = std::make_unique<httplib::ThreadPool>(THREAD_COUNT);
    mListener->gate = std::make_unique<RequestGate>(
        mListener->socket, requestDeadline, MAX_BODY_BYTES,
        [listener = mListener.get(), requestDeadline](RequestGate::Arrival arrival) {
            listener->workers->enqueue([listener, requestDeadline, arrival = std::move(arrival)]() mutable {
                listener->library.answer(std::move(arrival), requestDeadline);
            });
        });
}

HttpServer::~HttpServer() {
    mListener->gate.reset();
    mListener->workers->shutdown();
    close(mListener->socket);
}

} // namespace vespry::server
