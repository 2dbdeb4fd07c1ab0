#include "quillon/SendingService.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "platform/Runtime.h"
#include "quillon/Trace.h"

#include <fmt/format.h>

namespace quillon {
namespace {

using vespry::Runtime;

constexpr double SETUP_TIMEOUT_MS = 10'000;
constexpr double EVENT_TIMEOUT_MS = 3'000;
constexpr int HTTP_OK = 200;
/// Far beyond any real date, and small enough that sums with it cannot overflow.
constexpr double LATEST_TIME = 1e15;

std::int64_t deviceSeconds() {
    return Runtime::current().clock().wallMs() / 1000;
}

} // namespace

SendingService::SendingService(int platformId, const std::string& playerId, ServiceAddresses addresses)
    : mAddresses(std::move(addresses)) {
    Runtime::current().network().changed.connect(mLifetime, [this] { probeService(); });
    requestTime();
    requestKey(platformId, playerId);
}

void SendingService::queueMessage(std::shared_ptr<Tracking> record) {
    trace("Adding message");
    mQueue.addMessage(std::move(record));
    if (!mOnline || !mKey || !mOffset)
        return;
    while (mQueue.getSize() > 0) {
        trace(fmt::format("Popping message from a queue size of {}", mQueue.getSize()));
        send(*mQueue.pop());
    }
}

void SendingService::requestTime() {
    get(mAddresses.time + "time/current", SETUP_TIMEOUT_MS, [this](const std::string& body) {
        trace(body);
        const double seconds = vespry::parseNumber(body);
        if (vespry::trim(body).empty() || !(seconds >= 0 && seconds < LATEST_TIME)) {
            trace("Http Request had an error: the reply is not a time");
            return;
        }
        mOffset = deviceSeconds() - vespry::toInt64(seconds);
        trace(fmt::format("Offset is: {}", *mOffset));
    });
}

void SendingService::requestKey(int platformId, const std::string& playerId) {
    get(fmt::format("{}user/renew?p_id={}&p_uid={}", mAddresses.tracking, platformId, playerId), SETUP_TIMEOUT_MS,
        [this](const std::string& body) {
            if (const auto reply = vespry::Json::parse(body))
                mKey = (*reply)["key"].toOptionalText();
        });
}

void SendingService::probeService() {
    Runtime::current().network().probe(mLifetime, mAddresses.tracking, [this](bool reachable) {
        mOnline = reachable;
        trace(reachable ? "Status change. You are connected to the internet"
                        : "Status change. You are not connected to the internet");
    });
}

void SendingService::send(Tracking& record) {
    record.time = deviceSeconds() - *mOffset;
    const std::string url = record.getServerUrl(*mKey);
    // A signature has no place in a log.
    trace(url.substr(0, url.find("&sig=")));
    get(url, EVENT_TIMEOUT_MS,
        [number = mMessageCounter++](const std::string& body) { trace(fmt::format("{} ID OF {}", body, number)); });
}

void SendingService::get(std::string url, double timeoutMs, std::function<void(const std::string&)> onBody) {
    const vespry::HttpRequest request{
        .url = std::move(url), .headers = {{"Content-Type", "application/text"}}, .timeoutMs = timeoutMs};
    Runtime::current().http().send(mLifetime, request, [onBody = std::move(onBody)](const vespry::HttpResponse& reply) {
        if (!reply.ok())
            trace("Http Request had an error: " + reply.describe());
        else if (reply.status == HTTP_OK)
            onBody(reply.body);
    });
}

} // namespace quillon
