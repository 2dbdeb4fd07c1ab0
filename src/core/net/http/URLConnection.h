#pragma once

#include "base/Lifetime.h"
#include "core/net/http/Connection.h"
#include "platform/net/HttpMessage.h"

#include <string>
#include <string_view>
#include <utility>

namespace vespry {

/// One HTTP request with a fixed time-out. A time-out carries the status that came before the server fell silent.
class URLConnection final : public Connection {
public:
    static constexpr int TIME_OUT = 40000;
    static constexpr std::string_view DATA_FORMAT_TEXT = "text";

    /// Prepares a GET without headers, whose reply format is text.
    void open(const std::string& url) override;
    bool isOpen() const override { return mIsOpen; }
    void setRequestHeader(HttpHeaders headers) { mRequest.headers = std::move(headers); }
    void setRequestMethod(HttpMethod method) { mRequest.method = method; }
    /// Kept for the caller; the reply is read as text whatever the format.
    void setDataFormat(std::string format) { mDataFormat = std::move(format); }
    const std::string& dataFormat() const { return mDataFormat; }
    /// The data travels as the query of a GET or the form of a POST.
    void send(const ValueMap& data) override;
    /// Does not abort the request, but nothing more is heard of it.
    void close() override;

private:
    void onResponse(const HttpResponse& response);

    HttpRequest mRequest;
    bool mIsOpen = false;
    std::string mDataFormat{DATA_FORMAT_TEXT};
    Lifetime mListening;
};

} // namespace vespry
