#include "SlowClients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vespry::server {

std::vector<SlowClients::Kind> SlowClients::kinds() {
    const std::string host = "Host: 127.0.0.1\r\n";
    const std::string form =
        "POST /vespry/game HTTP/1.1\r\n" + host + "Content-Type: application/x-www-form-urlencoded\r\n";
    return {
        {"head", "GET /vespry/tracking/time/current HTTP/1.1\r\n" + host + "X-Slow: ", "a"},
        {"body", form + "Content-Length: 60000\r\n\r\ndata=", "a"},
        {"chunks", form + "Transfer-Encoding: chunked\r\n\r\nea60\r\n", "a"},
        {"silence", "", ""},
    };
}

SlowClients::SlowClients(int port, const Kind& kind, std::size_t count)
    : mPort(port), mKind(kind), mConnections(count) {
    for (Connection& connection : mConnections)
        connect(connection);
    mThread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(STEP);
            for (Connection& connection : mConnections)
                step(connection);
            ++mSteps;
        }
    });
}

SlowClients::~SlowClients() {
    mThread.request_stop();
    mThread.join();
    for (const Connection& connection : mConnections) {
        if (connection.socket >= 0)
            close(connection.socket);
    }
}

void SlowClients::waitForSteps(std::size_t count) const {
    while (mSteps < count)
        std::this_thread::sleep_for(STEP);
}

bool SlowClients::waitForCutOffs(std::size_t count, std::chrono::milliseconds patience) const {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (mCutOffs < count && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(STEP);
    return mCutOffs >= count;
}

std::vector<std::string> SlowClients::answers() const {
    const std::lock_guard lock(mMutex);
    return mAnswers;
}

int SlowClients::connectTo(int port) {
    const int connected = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(connected, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return connected;
    close(connected);
    return -1;
}

void SlowClients::connect(Connection& connection) const {
    // A server that has gone is tried again at the next step.
    connection = {.socket = connectTo(mPort), .sent = 0};
    if (connection.socket >= 0 && !mKind.start.empty())
        send(connection.socket, mKind.start.data(), mKind.start.size(), MSG_NOSIGNAL);
}

void SlowClients::step(Connection& connection) {
    if (connection.socket < 0)
        return connect(connection);
    // The server says nothing unless it cuts the client off.
    char answer[512];
    const ssize_t heard = recv(connection.socket, answer, sizeof answer, MSG_DONTWAIT);
    bool isCutOff = heard >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    if (!isCutOff && !mKind.trickle.empty()) {
        const char next = mKind.trickle[connection.sent++ % mKind.trickle.size()];
        isCutOff = send(connection.socket, &next, 1, MSG_NOSIGNAL) != 1;
    }
    if (!isCutOff)
        return;
    {
        const std::lock_guard lock(mMutex);
        mAnswers.emplace_back(answer, static_cast<std::size_t>(std::max<ssize_t>(heard, 0)));
    }
    ++mCutOffs;
    close(connection.socket);
    connect(connection);
}

} // namespace vespry::server
