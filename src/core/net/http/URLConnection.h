#pragma once

#include "base/Lifetime.h"
#include "core/net/http/Connection.h"
#include "platform/net/HttpMessage.h"

#include <string>
#include <utility>

namespace vespry {

/// One HTTP request with a fixed time-out.
class URLConnection final : public Connection {
public:
    static constexpr int TIME_OUT = 40000;

    /// Prepares a GET without headers.
    void open(const std::string& url) override;
    bool isOpen() const override { return mIsOpen; }
    void setRequestHeader(HttpHeaders headers) { mRequest.headers = std::move(headers); }
    void setRequestMethod(HttpMethod method) { mRequest.method = method; }
    /// The data travels as the query of a GET or the form of a POST.
    void send(const ValueMap& data) override;
    /// Does not abort the request, but nothing more is heard of it.
    void close() override;

private:
    void onResponse(const HttpResponse& response);

    HttpRequest mRequest;
    bool mIsOpen = false;
    Lifetime mListening;
};

} // namespace vespry
