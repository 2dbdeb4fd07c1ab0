#pragma once

#include "core/net/http/URLConnection.h"
#include "core/net/router/NetworkCommand.h"

#include <string>

namespace vespry {

/// The listeners of a request's three outcomes. Any may be left out.
struct URLListeners {
    URLListener onCompleted = {};
    URLListener onTimeout = {};
    URLListener onError = {};
};

/// A command that makes one HTTP request and reports exactly one `URLEvent`.
class URLNetworkCommand : public NetworkCommand {
public:
    URLNetworkCommand(ServiceClass service, URLListeners listeners);

    bool isUnderWay() const { return mConnection.isOpen(); }

protected:
    void call(const std::string& url, const ValueMap& params, HttpHeaders headers, HttpMethod method = HttpMethod::Get);

private:
    void onOutcome(const ConnectionEvent& outcome);

    URLConnection mConnection;
};

} // namespace vespry
