/*
 * Records each request and holds it as an exchange until `poll` settles it. The first poll after a
 * start asks the interceptor, or the real server if there is none, for a verdict; later polls only
 * check whether its delay has run out on the test's clock. Real transfers block until they end and
 * are timed by the steady clock, apart from the test's.
 */
#include "support/TestNetwork.h"

#include "platform/net/CurlTransport.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <iterator>

namespace vespry {

namespace {

/// Real time after which a server counts as hung, so that no test waits for ever.
constexpr std::chrono::seconds PATIENCE{30};
// Bounds each wait, so that the loop gets back to its deadline even when nothing happens.
constexpr std::chrono::milliseconds LONGEST_NAP{20};

} // namespace

TestNetwork::TestNetwork(const Clock& clock) : mClock(clock) {}

TestNetwork::~TestNetwork() = default;

HttpResponse TestNetwork::forward(const HttpRequest& request) {
    const auto start = std::chrono::steady_clock::now();
    HttpResponse response = carryOut(request);
    mServerTime += std::chrono::steady_clock::now() - start;
    return response;
}

HttpResponse TestNetwork::carryOut(const HttpRequest& request) {
    if (!request.url.starts_with("http://127.0.0.1:") && !request.url.starts_with("http://localhost:"))
        return HttpResponse::failure("tests reach only loopback servers");
    if (!mCurl)
        mCurl = std::make_unique<CurlTransport>();

    // One id serves all transfers, because each is finished or cancelled before the next begins.
    constexpr HttpRequestId ONLY_REQUEST{1};
    mCurl->start(ONLY_REQUEST, request);
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto finished = mCurl->poll(); !finished.empty())
            return std::move(finished.front().response);
        mCurl->waitForActivity(LONGEST_NAP);
    }
    mCurl->cancel(ONLY_REQUEST);
    return HttpResponse::failure("the server hangs");
}

bool TestNetwork::carries(const HttpRequest& request, std::string_view part) {
    return std::ranges::any_of(
        request.variables, [part](const auto& variable) { return variable.second.find(part) != std::string::npos; });
}

std::vector<HttpRequest> TestNetwork::requestsTo(std::string_view part) const {
    std::vector<HttpRequest> matches;
    std::ranges::copy_if(mRequests, std::back_inserter(matches),
                         [part](const HttpRequest& request) { return request.url.find(part) != std::string::npos; });
    return matches;
}

void TestNetwork::start(HttpRequestId id, const HttpRequest& request) {
    mRequests.push_back(request);
    // The number keeps counting when the recorded requests are forgotten, so it stays unique.
    mExchanges.push_back({id, mStarted++, request, mClock.nowMs(), std::nullopt});
}

// Also retires answered exchanges for `poll`. An id that isn't under way is ignored.
void TestNetwork::cancel(HttpRequestId id) {
    const auto exchange = std::ranges::find(mExchanges, id, &Exchange::id);
    if (exchange == mExchanges.end())
        return;
    mEnded.push_back(exchange->number);
    mExchanges.erase(exchange);
}

bool TestNetwork::isUnderWay(std::size_t number) const {
    return std::ranges::find(mExchanges, number, &Exchange::number) != mExchanges.end();
}

int TestNetwork::statusSoFar(HttpRequestId id) const {
    const auto exchange = std::ranges::find(mExchanges, id, &Exchange::id);
    return exchange == mExchanges.end() || !exchange->verdict ? 0 : exchange->verdict->statusSoFar;
}

// Uses up the first delay that matches, and no more than one for each request; others wait for
// later requests.
void TestNetwork::addDelay(const HttpRequest& request, Verdict& verdict) {
    const auto delay = std::ranges::find_if(
        mDelays, [&](const Delay& each) { return request.url.find(each.part) != std::string::npos; });
    if (delay == mDelays.end())
        return;
    verdict.delayMs += delay->ms;
    mDelays.erase(delay);
}

std::vector<HttpTransport::Finished> TestNetwork::poll() {
    std::vector<Finished> finished;
    for (Exchange& exchange : mExchanges) {
        if (!exchange.verdict) {
            // A copy, since an interceptor may replace itself.
            const Interceptor interceptor = mInterceptor;
            exchange.verdict = interceptor ? interceptor(exchange.request) : Verdict{forward(exchange.request)};
            addDelay(exchange.request, *exchange.verdict);
        }
        const Verdict& verdict = *exchange.verdict;
        // The delay counts from the request's start: one started at 1000 ms with a delay of 250 is
        // answered by the first poll at 1250 or later. Without a response the exchange stays until
        // it is cancelled.
        if (verdict.response && static_cast<double>(mClock.nowMs() - exchange.startedMs) >= verdict.delayMs)
            finished.push_back({exchange.id, *verdict.response});
    }
    // Done after the loop, since `cancel` erases from the list that the loop walks.
    for (const Finished& each : finished)
        cancel(each.id);
    return finished;
}

} // namespace vespry
