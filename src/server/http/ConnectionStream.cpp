/*
 * Gives the HTTP library a connection whose first bytes have been read already. Reads hand out
 * those bytes before they turn to the socket, and each access to the socket first waits in
 * `waitFor` until it is ready or a deadline has passed. All reads share one deadline and all
 * writes another, so a client that moves a byte at a time cannot prolong either.
 */
#include "server/http/ConnectionStream.h"

#include "server/http/SocketErrors.h"

#include <algorithm>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace vespry::server {
namespace {

using AddressQuery = int (*)(int, sockaddr*, socklen_t*);

// The numeric flags avoid a name lookup, which could block the worker. When the query fails, the
// address is empty and the port 0.
void readAddress(int socket, AddressQuery query, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST] = "";
    char service[NI_MAXSERV] = "0";
    if (query(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV);
    ip = host;
    port = std::atoi(service);
}

} // namespace

ConnectionStream::ConnectionStream(int socket, std::string arrived, Clock::time_point readDeadline,
                                   Clock::duration writeTimeOut)
    : mSocket(socket), mArrived(std::move(arrived)), mReadDeadline(readDeadline), mWriteTimeOut(writeTimeOut) {}

bool ConnectionStream::is_readable() const {
    // Bytes that have arrived are no longer in the socket, so polling alone would miss them.
    return mRead < mArrived.size() || waitFor(POLLIN, mReadDeadline);
}

bool ConnectionStream::is_writable() const {
    return waitFor(POLLOUT, writeDeadline());
}

ssize_t ConnectionStream::read(char* bytes, size_t size) {
    // Gives what is at hand without waiting for more: with 100 bytes left and room for 4096, it
    // returns 100, and the next call goes to the socket.
    if (mRead < mArrived.size()) {
        const std::size_t count = std::min(size, mArrived.size() - mRead);
        std::memcpy(bytes, mArrived.data() + mRead, count);
        mRead += count;
        return static_cast<ssize_t>(count);
    }
    // A passing error means another wait, within the same deadline. A count of 0 is the client's
    // end of the stream and is returned as it is; running out of time gives -1, like a failure.
    while (waitFor(POLLIN, mReadDeadline)) {
        const ssize_t count = recv(mSocket, bytes, size, 0);
        if (count >= 0 || !isPassingError(errno))
            return count;
    }
    return -1;
}

ssize_t ConnectionStream::write(const char* bytes, size_t size) {
    while (waitFor(POLLOUT, writeDeadline())) {
        // Without the flag, sending to a closed connection would raise SIGPIPE, which ends the
        // process by default. The count may be less than `size`, and the rest is left to the
        // caller.
        const ssize_t count = send(mSocket, bytes, size, MSG_NOSIGNAL);
        if (count >= 0 || !isPassingError(errno))
            return count;
    }
    return -1;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    readAddress(mSocket, getpeername, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    readAddress(mSocket, getsockname, ip, port);
}

bool ConnectionStream::waitFor(short event, Clock::time_point deadline) const {
    for (;;) {
        // Rounded up, since 0.4 ms rounded down would be 0 and end the wait too early. The time
        // left is worked out anew in each round, so interruptions do not extend it.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{.fd = mSocket, .events = event, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        // A closed or failed connection counts as ready, so that the next call tells of it.
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

ConnectionStream::Clock::time_point ConnectionStream::writeDeadline() const {
    // Starts at the first wait to write, so the time spent on reading and on preparing the answer
    // does not count. With a time-out of 10 seconds and a first write at second 3, all writing
    // must end by second 13.
    if (!mWriteDeadline)
        mWriteDeadline = Clock::now() + mWriteTimeOut;
    return *mWriteDeadline;
}

} // namespace vespry::server
