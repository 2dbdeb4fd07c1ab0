/*
 * Turns requests into one-time callbacks. `send` files a pending entry and hands the request to
 * the transport; `poll` gathers the ended, the faulty and the overdue requests into one list, and
 * `deliver` matches that list to the pending entries by id. An entry is removed before its
 * callback runs, which is what keeps a callback to a single call. Deadlines are checked in `poll`
 * alone, so it has to be called regularly.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/HttpTransport.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace vespry {

namespace {

/// Why the request can't be sent, if it can't.
std::optional<std::string> findFault(const HttpRequest& request) {
    if (!Url::isWebAddress(request.url))
        return "not an http or https address";
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header early and make the rest of the text a header line of
        // its own.
        if ((name + value).find_first_of("\r\n") != std::string::npos)
            return "a header holds a line break";
    }
    return std::nullopt;
}

} // namespace

struct HttpClient::Pending {
    HttpRequestId id;
    double deadlineMs;
    /// Set for a request that was never started.
    std::optional<std::string> fault;
    Callback onResponse;
};

HttpClient::HttpClient(const Clock& clock, std::unique_ptr<HttpTransport> transport)
    : mClock(clock), mTransport(std::move(transport)) {}

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::send(const Lifetime& owner, const HttpRequest& request, Callback onResponse) {
    const HttpRequestId id{++mLastId};
    // An infinite timeout gives an infinite deadline, which the comparison in `poll` never
    // reaches.
    const double timeoutMs = request.timeoutMs > 0 ? request.timeoutMs : std::numeric_limits<double>::infinity();
    const auto fault = findFault(request);
    if (!fault)
        mTransport->start(id, request);
    // A faulty request is filed too, so that its failure arrives through `poll` and not inside
    // `send`. Sent at 1000 with a timeout of 500, a request is overdue from 1500 on.
    mPending.push_back({id, static_cast<double>(mClock.nowMs()) + timeoutMs, fault,
                        onResponse ? Callback(owner.guard(std::move(onResponse))) : Callback()});
    return id;
}

void HttpClient::cancel(HttpRequestId id) {
    if (std::erase_if(mPending, [id](const Pending& pending) { return pending.id == id; }) > 0)
        mTransport->cancel(id);
}

std::size_t HttpClient::pendingCount() const {
    return mPending.size();
}

void HttpClient::poll() {
    if (mPending.empty())
        return;
    // Gathered before any callback runs, so that requests sent by the callbacks wait for the next frame.
    std::vector<HttpTransport::Finished> ended = mTransport->poll();
    const auto nowMs = static_cast<double>(mClock.nowMs());
    // A request that has just ended and is also overdue gets listed twice. Its real response
    // stands first, and `deliver` finds no entry for the second.
    for (const Pending& pending : mPending) {
        if (pending.fault) {
            ended.push_back({pending.id, HttpResponse::failure(*pending.fault)});
        } else if (pending.deadlineMs <= nowMs) {
            // A server may have sent its status and then stalled on the body.
            const int status = mTransport->statusSoFar(pending.id);
            mTransport->cancel(pending.id);
            ended.push_back(
                {pending.id,
                 {.outcome = HttpResponse::Outcome::TimedOut, .status = status, .error = "no answer in time"}});
        }
    }
    for (const auto& [id, response] : ended)
        deliver(id, response);
}

void HttpClient::deliver(HttpRequestId id, const HttpResponse& response) {
    const auto pending = std::ranges::find(mPending, id, &Pending::id);
    if (pending == mPending.end())
        return;
    // The callback may send or cancel, which changes `mPending` and invalidates the iterator, so
    // the entry is taken out before the call.
    const Callback onResponse = std::move(pending->onResponse);
    mPending.erase(pending);
    if (onResponse)
        onResponse(response);
}

} // namespace vespry
