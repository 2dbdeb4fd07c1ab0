#pragma once

#include "server/http/Fault.h"
#include "server/http/Request.h"
#include "server/http/Response.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace vespry::server {

/// Stands between the network and the routes and lets the faults that a test has asked for happen.
class FaultInjector {
public:
    void add(Fault fault);
    void clear();

    /// The reply to the request; `run` gives the true one.
    Response pass(const Request& request, const std::function<Response()>& run);

private:
    /// Uses up the first fault that hits the request, and waits out one that holds it.
    std::optional<Fault> take(const Request& request);

    std::mutex mMutex;
    std::condition_variable mCleared;
    std::vector<Fault> mFaults;
    int mClearCount = 0;
};

} // namespace vespry::server
