#pragma once

#include "base/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// The requests whose answers a loading screen may be waiting for. One that a logout swallowed is asked again after the
/// next login, since the build step that waits for it never asks twice.
class AwaitedRequests {
public:
    struct Request {
        std::string action;
        Value args;
        bool lost = false;
    };

    void asked(const std::string& action, const Value& args) {
        answered(action);
        mRequests.push_back({action, args});
    }

    void answered(std::string_view action) {
        std::erase_if(mRequests, [&](const Request& request) { return request.action == action; });
    }

    /// A new session has begun, and will answer nothing that was asked before.
    void markLost() {
        for (Request& request : mRequests)
            request.lost = true;
    }

    /// What is to be sent again. It stays awaited.
    std::vector<Request> takeLost() {
        std::vector<Request> lost;
        for (Request& request : mRequests) {
            if (request.lost)
                lost.push_back(request);
            request.lost = false;
        }
        return lost;
    }

private:
    std::vector<Request> mRequests;
};

} // namespace vespry
