#pragma once

#include "server/http/ArrivingRequest.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vespry::server {

/// Takes the connections of a listening socket and keeps each, on a thread of its own, until its request has come
/// whole; only then is it handed on to be answered. So a slow or silent client holds no worker. One that has not sent
/// its request by the deadline, or whose head already shows a request that the server refuses, is answered and cut
/// off, and so is the oldest waiting one when too many wait: no client holds a connection for long either.
class RequestGate {
public:
    using Clock = std::chrono::steady_clock;

    /// A connection whose request has come whole. Its new owner closes the socket.
    struct Arrival {
        int socket;
        std::string bytes;
        Clock::time_point deadline;
    };
    using Receiver = std::function<void(Arrival)>;

    /// Enough for every game on a machine, and few enough to leave the process room for its files.
    static constexpr std::size_t MAX_WAITING = 512;

    /// The listening socket stays its owner's.
    RequestGate(int listener, Clock::duration deadline, std::size_t maxBodyBytes, Receiver receive);
    /// Closes the connections still waiting.
    ~RequestGate();

    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

private:
    struct Waiting {
        int socket;
        ArrivingRequest request;
        Clock::time_point deadline;
        bool isDone = false;
    };

    void run();
    /// Takes every connection that is waiting to be accepted. False when there is no room for another one now.
    bool acceptAll();
    void read(Waiting& waiting);
    /// Closes the connection, after an answer that tells the client why when there is one.
    void cutOff(Waiting& waiting, std::string_view answer = {});
    /// To make room for a newer one.
    void cutOffOldest();
    /// Until the next deadline, or none.
    int pollTimeOut() const;

    int mListener;
    Clock::duration mDeadline;
    std::size_t mMaxBodyBytes;
    Receiver mReceive;
    /// Woken at the end.
    int mWake;
    std::atomic<bool> mIsStopping = false;
    /// Oldest first, so also by deadline.
    std::vector<Waiting> mWaiting;
    std::thread mThread;
};

} // namespace vespry::server
