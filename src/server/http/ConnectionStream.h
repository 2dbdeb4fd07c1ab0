#pragma once

#include <chrono>
#include <httplib.h>
#include <optional>
#include <string>

namespace vespry::server {

/// A connection whose request has come, as the library reads and answers it. It gives first what arrived before, then
/// what the socket holds. Reading ends at the request's deadline and writing a time-out after the reply began, so a
/// client that trickles a body sent in chunks, or never takes its reply, holds its worker no longer than that.
class ConnectionStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionStream(int socket, std::string arrived, Clock::time_point readDeadline, Clock::duration writeTimeOut);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return mSocket; }

private:
    /// Whether the socket is ready for that before the deadline.
    bool waitFor(short event, Clock::time_point deadline) const;
    Clock::time_point writeDeadline() const;

    int mSocket;
    std::string mArrived;
    std::size_t mRead = 0;
    Clock::time_point mReadDeadline;
    Clock::duration mWriteTimeOut;
    /// Set by the first write.
    mutable std::optional<Clock::time_point> mWriteDeadline;
};

} // namespace vespry::server
