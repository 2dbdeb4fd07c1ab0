#include "SlowClients.h"
#include "ServerFixture.h"
#include "server/http/RequestGate.h"

#include <fmt/format.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vespry::server {
namespace {

/// More than the server has workers.
constexpr std::size_t SLOW_CLIENTS = 32;
/// More than may wait at once.
constexpr std::size_t SILENT_CLIENTS = RequestGate::MAX_WAITING + SLOW_CLIENTS;
/// A reply that has not come by then is not coming while the slow clients go on.
constexpr std::chrono::seconds ANSWER_PATIENCE{2};
/// The slow clients send that many bytes while the others are being answered.
constexpr std::size_t STEPS_UNDER_LOAD = 5;

using SlowClientsTest = ServerFixture;

/// Lets this process hold that many connections to its own server: the client's end and the server's of each, beside
/// what the test and the server hold anyway, go beyond the 1,024 files that a process may usually open. False when the
/// system allows fewer.
bool makeRoomForConnections(std::size_t count) {
    constexpr rlim_t SPARE_FILES = 256;
    const rlim_t needed = 2 * count + SPARE_FILES;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return false;
    if (files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= needed)
        return true;
    if (files.rlim_max != RLIM_INFINITY && files.rlim_max < needed)
        return false;
    files.rlim_cur = needed;
    return setrlimit(RLIMIT_NOFILE, &files) == 0;
}

// Every worker taken by a client that sends its request slowly, or only connects, used to leave every other request
// unanswered for as long as they went on: each byte started the read time-out again.
TEST_F(SlowClientsTest, SlowAndSilentClientsHoldNoWorker) {
    ASSERT_TRUE(makeRoomForConnections(SILENT_CLIENTS)) << "this system lets a process open too few files";
    client.patience = ANSWER_PATIENCE;
    for (const SlowClients::Kind& kind : SlowClients::kinds()) {
        SCOPED_TRACE(kind.name);
        const bool isSilent = kind.trickle.empty();
        const SlowClients slow(client.port, kind, isSilent ? SILENT_CLIENTS : SLOW_CLIENTS);
        for (bool isAnswered = true; isAnswered && slow.steps() < STEPS_UNDER_LOAD;) {
            const int status = client.get("tracking/time/current").status;
            // A profile read spends nothing: on a fast machine the many asked meanwhile never run the balance dry.
            const int code = client.codeOf("uprofile");
            EXPECT_EQ(status, Status::OK);
            EXPECT_EQ(code, 0);
            isAnswered = status == Status::OK && code == 0;
        }
        // Well within the deadline, the slow ones were only slow; the silent ones were too many to wait at once, and
        // the oldest made way.
        if (isSilent) {
            EXPECT_THAT(slow.answers(), testing::Contains(testing::StartsWith("HTTP/1.1 503 ")));
        } else {
            EXPECT_EQ(slow.cutOffs(), 0);
        }
    }
}

TEST_F(SlowClientsTest, AClientIsCutOffWhenItsRequestHasNotComeWholeByTheDeadline) {
    constexpr std::chrono::milliseconds SHORT_DEADLINE{500};
    constexpr int PATIENCE_IN_DEADLINES = 10;
    requestDeadline = SHORT_DEADLINE;
    start();
    for (const SlowClients::Kind& kind : SlowClients::kinds()) {
        SCOPED_TRACE(kind.name);
        const SlowClients slow(client.port, kind, 1);
        ASSERT_TRUE(slow.waitForCutOffs(1, SHORT_DEADLINE * PATIENCE_IN_DEADLINES));
        EXPECT_THAT(slow.answers().front(), testing::StartsWith("HTTP/1.1 408 "));
    }
    EXPECT_EQ(client.codeOf("spin", spinArgs()), 0);
}

/// Talks to the server on a socket of its own, as a client that waits before it sends its body.
class WaitingClient {
public:
    explicit WaitingClient(int port) : mSocket(SlowClients::connectTo(port)) {
        if (mSocket < 0)
            throw std::runtime_error("cannot connect");
    }
    ~WaitingClient() { close(mSocket); }

    void send(std::string_view bytes) { ::send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// What has come when the server has said that much, or closed.
    std::string receive(std::size_t length) {
        std::string heard;
        char chunk[4096];
        for (ssize_t count = 0; heard.size() < length && (count = recv(mSocket, chunk, sizeof chunk, 0)) > 0;)
            heard.append(chunk, static_cast<std::size_t>(count));
        return heard;
    }

private:
    int mSocket;
};

// The server reads a body before a worker takes the request, so it asks for the body itself, and only once.
TEST_F(SlowClientsTest, AClientThatWaitsToSendItsBodyIsAskedForItOnce) {
    constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
    const std::string body = Url::writeQuery(client.signedForm(client.packet({{"spin", spinArgs()}}, 1)));
    WaitingClient waiting(client.port);
    waiting.send(fmt::format("POST /vespry/game HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
                             body.size()));
    ASSERT_EQ(waiting.receive(CONTINUE.size()), CONTINUE);
    waiting.send(body);
    const std::string answer = waiting.receive(std::string::npos);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(answer, testing::Not(testing::HasSubstr("100 Continue")));
    EXPECT_EQ(player().totalSpins, 1);
}

} // namespace
} // namespace vespry::server
