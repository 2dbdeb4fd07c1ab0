/*
 * One thread polls the listening socket, a wake-up event and the waiting connections, and feeds
 * the bytes that come to each connection's `ArrivingRequest`. A connection ends either whole, when
 * its socket and bytes go to the receiver, or cut off, when it is closed here. `mWaiting` needs no
 * lock, because the destructor touches it only after joining the thread. New connections go to the
 * back with the same time allowance, so the front one is always the next to run out.
 */
#include "server/http/RequestGate.h"

#include "server/http/SocketErrors.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vespry::server {
namespace {

constexpr std::size_t READ_CHUNK_BYTES = 4096;
/// How long the gate pauses once the process has no room for another connection and none waits that could make way.
constexpr int FULL_PAUSE_MS = 50;

constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view TOO_SLOW = "408 Request Timeout";
constexpr std::string_view TOO_MANY = "503 Service Unavailable";

/// An answer with nothing but its status, after which the connection closes.
std::string answerOf(std::string_view statusLine) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", statusLine);
}

bool isOutOfRoom(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

/// Never waits: a socket whose buffer is full does without.
void sendAtOnce(int socket, std::string_view bytes) {
    // Without `MSG_NOSIGNAL`, a client that has already gone would raise SIGPIPE, which by default
    // ends the process.
    [[maybe_unused]] const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

} // namespace

RequestGate::RequestGate(int listener, Clock::duration deadline, std::size_t maxBodyBytes, Receiver receive)
    : mListener(listener),
      mDeadline(deadline),
      mMaxBodyBytes(maxBodyBytes),
      mReceive(std::move(receive)),
      mWake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    // `acceptAll` accepts until nothing is left. On a blocking socket that last call would hang
    // the thread, and deadlines would pass unnoticed.
    fcntl(mListener, F_SETFL, fcntl(mListener, F_GETFL) | O_NONBLOCK);
    mThread = std::thread([this] { run(); });
}

RequestGate::~RequestGate() {
    // The flag comes before the wake-up, so that the loop finds it set when `poll` returns.
    mIsStopping = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(mWake, &one, sizeof one);
    mThread.join();
    for (Waiting& waiting : mWaiting)
        cutOff(waiting);
    close(mWake);
}

void RequestGate::run() {
    bool isListening = true;
    std::vector<pollfd> watched;
    while (!mIsStopping) {
        // The order matters: the wake-up event is entry 0, the listener entry 1, and the
        // connections follow as in `mWaiting`. `poll` skips a descriptor of -1; watching the
        // listener while there is no room would make it return at once, over and over.
        watched.assign({{.fd = mWake, .events = POLLIN, .revents = 0},
                        {.fd = isListening ? mListener : -1, .events = POLLIN, .revents = 0}});
        for (const Waiting& waiting : mWaiting)
            watched.push_back({.fd = waiting.socket, .events = POLLIN, .revents = 0});
        // While the listener is left out, the wait is at most 50 ms: a deadline 20 ms away gives
        // 20, one 3000 ms away gives 50, and so does none at all. Otherwise -1 waits until
        // something happens.
        const int untilDeadline = pollTimeOut();
        const int timeOut =
            isListening || (untilDeadline >= 0 && untilDeadline < FULL_PAUSE_MS) ? untilDeadline : FULL_PAUSE_MS;
        if (poll(watched.data(), watched.size(), timeOut) < 0 && errno != EINTR) {
            // Short of memory, most likely: the gate tries again in a while rather than stop answering.
            std::this_thread::sleep_for(std::chrono::milliseconds(FULL_PAUSE_MS));
            continue;
        }
        if (mIsStopping)
            return;

        constexpr std::size_t FIRST_WAITING = 2;
        // `read` only marks an entry as done, so the indices keep matching `watched`; erasing has
        // to wait until after both loops.
        for (std::size_t index = 0; index < mWaiting.size(); ++index) {
            if (watched[FIRST_WAITING + index].revents != 0)
                read(mWaiting[index]);
        }
        const Clock::time_point now = Clock::now();
        for (Waiting& waiting : mWaiting) {
            if (!waiting.isDone && waiting.deadline <= now)
                cutOff(waiting, answerOf(TOO_SLOW));
        }
        std::erase_if(mWaiting, [](const Waiting& waiting) { return waiting.isDone; });
        // An unwatched listener reports nothing, so accepting is simply tried again after each
        // wait.
        if (!isListening || watched[1].revents != 0)
            isListening = acceptAll();
    }
}

bool RequestGate::acceptAll() {
    // A flood of connections still leaves the gate time to read those that it holds.
    for (std::size_t accepted = 0; accepted < MAX_WAITING; ++accepted) {
        const int socket = accept4(mListener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && isOutOfRoom(errno)) {
            // Closing the oldest connection frees a descriptor for the next try. With none waiting
            // there is nothing to free, and the caller pauses.
            if (mWaiting.empty())
                return false;
            cutOffOldest();
            continue;
        }
        // These concern this one call or connection; the next may well succeed.
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (socket < 0)
            return true;
        if (mWaiting.size() >= MAX_WAITING)
            cutOffOldest();
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        mWaiting.push_back(
            {.socket = socket, .request = ArrivingRequest(mMaxBodyBytes), .deadline = Clock::now() + mDeadline});
    }
    return true;
}

void RequestGate::read(Waiting& waiting) {
    using State = ArrivingRequest::State;
    std::array<char, READ_CHUNK_BYTES> chunk{};
    ArrivingRequest& request = waiting.request;
    while (request.state() == State::ARRIVING) {
        const ssize_t count = recv(waiting.socket, chunk.data(), chunk.size(), 0);
        if (count < 0 && isPassingError(errno))
            break;
        // Zero means that the client stopped sending before its request was whole.
        if (count <= 0)
            return cutOff(waiting);
        request.take({chunk.data(), static_cast<std::size_t>(count)});
    }
    if (request.state() == State::TURNED_AWAY)
        return cutOff(waiting, answerOf(request.refusal()));
    // Such a client holds its body back until it gets this interim answer.
    if (request.awaitsContinue()) {
        sendAtOnce(waiting.socket, CONTINUE);
        request.continued();
    }
    if (request.state() == State::WHOLE) {
        // From here on the receiver owns the socket. Being marked as done keeps `cutOff` from
        // closing it a second time, when the number may already belong to another connection.
        waiting.isDone = true;
        mReceive({.socket = waiting.socket, .bytes = request.release(), .deadline = waiting.deadline});
    }
}

void RequestGate::cutOff(Waiting& waiting, std::string_view answer) {
    if (waiting.isDone)
        return;
    if (!answer.empty())
        sendAtOnce(waiting.socket, answer);
    close(waiting.socket);
    waiting.isDone = true;
}

void RequestGate::cutOffOldest() {
    // The list must not be empty; both calls in `acceptAll` make sure of that.
    cutOff(mWaiting.front(), answerOf(TOO_MANY));
    mWaiting.erase(mWaiting.begin());
}

int RequestGate::pollTimeOut() const {
    if (mWaiting.empty())
        return -1;
    // Rounded up, so that 0.4 ms left gives 1 rather than 0, with which `poll` would spin until
    // the deadline. A deadline already past gives 0, since a negative time-out would wait forever.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(mWaiting.front().deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

} // namespace vespry::server
