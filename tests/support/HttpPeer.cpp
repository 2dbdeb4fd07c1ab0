#include "support/HttpPeer.h"

#include <algorithm>
#include <chrono>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace vespry {

struct HttpPeer::Server {
    httplib::Server http;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, Script> scripts;
    std::vector<Request> requests;

    void serve(const httplib::Request& incoming, std::string body, httplib::Response& response) {
        const std::size_t mark = incoming.target.find('?');
        const Request request{incoming.method,
                              incoming.path,
                              mark == std::string::npos ? "" : incoming.target.substr(mark + 1),
                              std::move(body),
                              {incoming.headers.begin(), incoming.headers.end()}};
        Script script;
        {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
            script = scripts[request.path];
        }
        send(script ? script(request) : Reply{404}, response);
    }

    static void send(const Reply& reply, httplib::Response& response) {
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            response.set_header(name, value);
        if (reply.bodyAfter.valid()) {
            response.set_content_provider(reply.body.size(), "text/plain",
                                          [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              reply.bodyAfter.wait_for(std::chrono::seconds(20));
                                              sink.write(reply.body.data(), reply.body.size());
                                              return true;
                                          });
            return;
        }
        if (!reply.cutOff) {
            response.set_content(reply.body, "text/plain");
            return;
        }
        response.set_content_provider(reply.body.size() + 1, "text/plain",
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    }
};

Url::Variables HttpPeer::Request::variables() const {
    Url::Variables all = Url::parseQuery(query);
    const Url::Variables form = Url::parseQuery(body);
    all.insert(all.end(), form.begin(), form.end());
    return all;
}

std::string HttpPeer::Request::variable(std::string_view name) const {
    const Url::Variables all = variables();
    const auto found = std::ranges::find(all, name, &Url::Variables::value_type::first);
    return found == all.end() ? "" : found->second;
}

HttpPeer::HttpPeer() : mServer(std::make_unique<Server>()) {
    Server& server = *mServer;
    server.http.set_tcp_nodelay(true);
    // A kept-alive connection would hold up the stop for seconds.
    server.http.set_keep_alive_max_count(1);
    server.http.Get(".*", [&server](const httplib::Request& request, httplib::Response& response) {
        server.serve(request, "", response);
    });
    // Without a content reader, large forms are refused.
    server.http.Post(".*", [&server](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        });
        server.serve(request, std::move(body), response);
    });

    server.port = server.http.bind_to_any_port("127.0.0.1");
    if (server.port < 0)
        throw std::runtime_error("no free loopback port");
    server.listener = std::thread([&server] { server.http.listen_after_bind(); });
    // A stop that comes before the start is lost.
    while (!server.http.is_running())
        std::this_thread::yield();
}

HttpPeer::~HttpPeer() {
    mServer->http.stop();
    mServer->listener.join();
}

std::string HttpPeer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(mServer->port) + std::string(path);
}

void HttpPeer::on(const std::string& path, Script script) {
    const std::lock_guard lock(mServer->mutex);
    mServer->scripts[path] = std::move(script);
}

void HttpPeer::reply(const std::string& path, Reply reply) {
    on(path, [reply = std::move(reply)](const Request&) { return reply; });
}

std::vector<HttpPeer::Request> HttpPeer::requests() const {
    const std::lock_guard lock(mServer->mutex);
    return mServer->requests;
}

} // namespace vespry
