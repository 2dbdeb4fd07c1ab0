#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vespry::server {

/// Clients on loopback that send their requests slowly, or not at all, for as long as this lives: each connects,
/// sends the beginning of a request and then one byte more at every step, and never ends its request. One that the
/// server cuts off is counted, with what it was answered, and connects again at once.
class SlowClients {
public:
    /// How each one sends.
    struct Kind {
        std::string name;
        /// Sent at once.
        std::string start;
        /// Sent a byte a step, over and over; none sends nothing more.
        std::string trickle;
    };

    /// A head that never ends, a body of the length that its head gives, a body in one chunk, and nothing at all.
    static std::vector<Kind> kinds();

    static constexpr std::chrono::milliseconds STEP{100};

    /// A socket connected to the server on loopback; -1 when none listens there.
    static int connectTo(int port);

    /// Returns once all of them have sent their start.
    SlowClients(int port, const Kind& kind, std::size_t count);
    ~SlowClients();

    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    /// How many steps all of them have taken.
    std::size_t steps() const { return mSteps; }
    void waitForSteps(std::size_t count) const;
    std::size_t cutOffs() const { return mCutOffs; }
    /// Whether the server has cut off that many before the patience ran out.
    bool waitForCutOffs(std::size_t count, std::chrono::milliseconds patience) const;
    /// What the server said to those that it cut off, oldest first; empty for one cut off without a word.
    std::vector<std::string> answers() const;

private:
    struct Connection {
        /// -1 while the server cannot be reached.
        int socket = -1;
        std::size_t sent = 0;
    };

    void connect(Connection& connection) const;
    /// Sends the next byte, and connects again when the server has cut the connection off.
    void step(Connection& connection);

    int mPort;
    Kind mKind;
    std::vector<Connection> mConnections;
    std::atomic<std::size_t> mSteps = 0;
    std::atomic<std::size_t> mCutOffs = 0;
    mutable std::mutex mMutex;
    std::vector<std::string> mAnswers;
    std::jthread mThread;
};

} // namespace vespry::server
