/*
 * Faults wait in a list in the order they were added, and a request uses up at most one, the first
 * that fits it. `pass` takes that fault under the mutex but runs the request outside it, so
 * requests on several threads do not wait for one another.
 */
#include "server/http/FaultInjector.h"

#include "server/game/ProtocolError.h"

#include <algorithm>
#include <utility>

namespace vespry::server {
namespace {

// The action is sought with its quotes, so "spin" does not hit a packet that holds only "respin".
// Without a "data" variable, a fault with an action never hits.
bool hits(const Fault& fault, const Request& request) {
    return fault.count != 0 && request.route.starts_with(fault.route) &&
           (fault.action.empty() ||
            request.find("data").value_or("").find('"' + fault.action + '"') != std::string::npos);
}

} // namespace

void FaultInjector::add(Fault fault) {
    const std::lock_guard lock(mMutex);
    mFaults.push_back(std::move(fault));
}

void FaultInjector::clear() {
    const std::lock_guard lock(mMutex);
    mFaults.clear();
    ++mClearCount;
    mCleared.notify_all();
}

std::optional<Fault> FaultInjector::take(const Request& request) {
    std::unique_lock lock(mMutex);
    const auto found = std::ranges::find_if(mFaults, [&](const Fault& fault) { return hits(fault, request); });
    if (found == mFaults.end())
        return std::nullopt;
    // A copy, since the erasing below, or a `clear` during the wait, would leave `found` dangling.
    const Fault fault = *found;
    // A count of 2 drops to 1 and stays, then to 0 and goes; the negative `ALWAYS` is never
    // lowered.
    if (found->count > 0 && --found->count == 0)
        mFaults.erase(found);
    // The wait frees the mutex, so `clear` can get in. Comparing counts lets a stray wake-up go
    // back to waiting.
    if (fault.kind == Fault::HELD)
        mCleared.wait(lock, [this, before = mClearCount] { return mClearCount != before; });
    return fault;
}

Response FaultInjector::pass(const Request& request, const std::function<Response()>& run) {
    constexpr std::string_view REASON = "injected fault";
    const auto fault = take(request);
    if (!fault)
        return run();
    if (fault->kind == Fault::HTTP_ERROR)
        return Response::error(fault->code, REASON);
    if (fault->kind == Fault::PROTOCOL_ERROR)
        return ProtocolError(static_cast<ErrorCode>(fault->code), REASON).response();

    // A request that was held gets here after the wait and passes every branch below with its true
    // reply.
    Response response = run();
    if (fault->kind == Fault::LOST_REPLY)
        return Response::error(Status::BAD_GATEWAY, REASON);
    if (fault->kind == Fault::REPEATED)
        return run();
    if (fault->kind == Fault::GARBLED_REPLY)
        response.body.resize(response.body.size() / 2);
    if (fault->kind == Fault::REWRITTEN_REPLY && fault->rewrite)
        response.body = fault->rewrite(std::move(response.body));
    return response;
}

} // namespace vespry::server
