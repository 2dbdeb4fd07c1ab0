#pragma once

#include "platform/net/HttpTransport.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class Clock;
class CurlTransport;

/// The network as a test wants it. Requests are carried out between frames, one after another and each to its end, so
/// a real server on loopback answers in no time on the fixed clock, and in the same order in every run. No request
/// leaves the machine.
///
/// An interceptor stands between game and server, to play the server or to make faults:
///
///     network.intercept([&](const HttpRequest& request) -> TestNetwork::Verdict {
///         if (request.url.ends_with("/game"))
///             return {HttpResponse::answer(503)};
///         return {network.forward(request), 250};
///     });
class TestNetwork final : public HttpTransport {
public:
    struct Verdict {
        /// None: no answer ever comes.
        std::optional<HttpResponse> response;
        /// On the test's clock.
        double delayMs = 0;
        /// The status line that has come while the response is still awaited.
        int statusSoFar = 0;
    };

    using Interceptor = std::function<Verdict(const HttpRequest&)>;

    explicit TestNetwork(const Clock& clock);
    ~TestNetwork() override;

    /// An empty interceptor lets everything through again.
    void intercept(Interceptor interceptor) { mInterceptor = std::move(interceptor); }
    /// The reply to the next request whose address holds `part` comes that much later than the interceptor has it.
    void delayNextReply(std::string part, double delayMs) { mDelays.push_back({std::move(part), delayMs}); }
    /// Really sends the request, and waits for its response.
    HttpResponse forward(const HttpRequest& request);
    /// The real time spent so far in `forward`, waiting for servers.
    std::chrono::duration<double> serverTime() const { return mServerTime; }

    /// Whether a variable of the request holds `part`, as a game packet holds the names of its actions.
    static bool carries(const HttpRequest& request, std::string_view part);

    /// Every request so far, oldest first.
    const std::vector<HttpRequest>& requests() const { return mRequests; }
    /// Those whose address holds `part`.
    std::vector<HttpRequest> requestsTo(std::string_view part) const;
    /// Forgets the requests made so far, so that a long run does not keep them all.
    void forgetRequests() { mRequests.clear(); }
    /// How many requests are under way, held ones included.
    std::size_t pending() const { return mExchanges.size(); }
    /// Every request that has ended, answered or given up as at a time-out, by its number, in the order they ended. A
    /// request's number is its place in `requests()` until they are forgotten: with it, a test tells which answers a
    /// frame brought.
    const std::vector<std::size_t>& ended() const { return mEnded; }
    /// Whether the request of that number is under way still.
    bool isUnderWay(std::size_t number) const;

    void start(HttpRequestId id, const HttpRequest& request) override;
    void cancel(HttpRequestId id) override;
    int statusSoFar(HttpRequestId id) const override;
    std::vector<Finished> poll() override;

private:
    struct Exchange {
        HttpRequestId id;
        std::size_t number;
        HttpRequest request;
        std::int64_t startedMs;
        std::optional<Verdict> verdict;
    };

    struct Delay {
        std::string part;
        double ms;
    };

    HttpResponse carryOut(const HttpRequest& request);
    void addDelay(const HttpRequest& request, Verdict& verdict);

    const Clock& mClock;
    Interceptor mInterceptor;
    std::vector<Delay> mDelays;
    std::unique_ptr<CurlTransport> mCurl;
    std::vector<HttpRequest> mRequests;
    std::vector<Exchange> mExchanges;
    std::size_t mStarted = 0;
    std::vector<std::size_t> mEnded;
    std::chrono::duration<double> mServerTime{};
};

} // namespace vespry
