#pragma once

#include "platform/net/HttpTransport.h"

#include <chrono>
#include <memory>
#include <vector>

namespace vespry {

/// Real HTTP through libcurl's multi interface, which never blocks. Certificates are verified, and only http and
/// https are spoken, also after a redirect.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void start(HttpRequestId id, const HttpRequest& request) override;
    void cancel(HttpRequestId id) override;
    int statusSoFar(HttpRequestId id) const override;
    std::vector<Finished> poll() override;

    /// Sleeps until `poll` has something to do, or for `limit` at most.
    void waitForActivity(std::chrono::milliseconds limit);

private:
    class Transfer;

    void* mMulti = nullptr;
    std::vector<std::unique_ptr<Transfer>> mTransfers;
};

} // namespace vespry
