/*
 * Carries out one HTTP request and reports its outcome through the ended signal. open resets the
 * request, the setters adjust it, send starts it, and onResponse turns the response into a
 * ConnectionEvent. Callbacks are bound to mListening, which close renews to silence them. An
 * outcome does not close the connection; that is left to the owner.
 */
#include "core/net/http/URLConnection.h"

#include "base/Json.h"
#include "base/Url.h"
#include "platform/Runtime.h"

namespace vespry {

namespace {

// An empty body gives an empty map, {"a":1} gives a map with a, and plain text such as OK is
// passed on as that text.
Value parseReply(const std::string& body) {
    return body.empty() ? Value(ValueMap{}) : Json::parse(body).value_or(body);
}

std::string_view typeOf(const HttpResponse& response) {
    // Tested first, since a time-out would otherwise not be told apart from other failures.
    if (response.outcome == HttpResponse::Outcome::TimedOut)
        return ConnectionEvent::TIME_OUT;
    return response.ok() ? ConnectionEvent::COMPLETE : ConnectionEvent::ERROR;
}

} // namespace

void URLConnection::open(const std::string& url) {
    close();
    // Replaces the whole request, so headers and a method set before open() are lost.
    mRequest = {.url = url, .timeoutMs = TIME_OUT};
    mDataFormat = DATA_FORMAT_TEXT;
    mIsOpen = true;
}

void URLConnection::send(const ValueMap& data) {
    Runtime& runtime = Runtime::current();
    if (!Url::isWebAddress(mRequest.url)) {
        // A request that cannot be started is left to run into its time-out.
        runtime.timers().after(mListening, TIME_OUT,
                               [this] { onResponse({.outcome = HttpResponse::Outcome::TimedOut}); });
        return;
    }
    // Works on a copy, so that the variables of one send do not pile up in the next.
    HttpRequest request = mRequest;
    for (const auto& [name, value] : data)
        request.variables.emplace_back(name, value.toText());
    runtime.http().send(mListening, request, [this](const HttpResponse& response) { onResponse(response); });
}

void URLConnection::close() {
    mIsOpen = false;
    mListening.renew();
}

void URLConnection::onResponse(const HttpResponse& response) {
    ended.emit({typeOf(response), response.status, parseReply(response.body)});
}

} // namespace vespry
