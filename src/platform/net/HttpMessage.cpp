/*
 * Builds the address of a request and the two plain kinds of response, and sums up a response for
 * callers.
 */
#include "platform/net/HttpMessage.h"

namespace vespry {

std::string HttpRequest::fullUrl() const {
    return method == HttpMethod::Get && !variables.empty() ? Url::withQuery(url, variables) : url;
}

HttpResponse HttpResponse::answer(int status, std::string body) {
    return {.status = status, .body = std::move(body)};
}

HttpResponse HttpResponse::failure(std::string error) {
    return {.outcome = Outcome::Failed, .error = std::move(error)};
}

bool HttpResponse::ok() const {
    // The status alone is not enough: a request that timed out during its body may carry a 200.
    return outcome == Outcome::Answered && status >= 200 && status < 300;
}

std::string HttpResponse::describe() const {
    return outcome == Outcome::Answered ? "HTTP " + std::to_string(status) : error;
}

} // namespace vespry
