/*
 * Runs one servlet call and logs both its ends. execute traces the variables and starts the
 * request at the server's URL with the servlet's name appended. When Config::DEBUG is set,
 * listeners from the constructor trace the answer or failure that comes back. Both traces go
 * through withoutSecrets.
 */
#include "core/net/servlet/ServerCommand.h"

#include "base/Json.h"
#include "core/config/Config.h"
#include "core/net/servlet/ServerService.h"
#include "core/utils/PKDebug.h"

#include <utility>

namespace vespry {

namespace {

constexpr char CHANNEL[] = "ServerService";
// These are erased by exact name and only from the top level of a map, so a new secret variable
// must be listed here.
constexpr const char* SECRET_KEYS[] = {"token",       "platformToken", "srcPlatformToken", "targetPlatformToken",
                                       "receiptData", "signature"};

Value withoutSecrets(Value content) {
    // Text is a reply that is no JSON: cut off inside a token, perhaps, or a proxy's page that quotes the request.
    if (content.isText())
        return fmt::format("[{} bytes of text]", content.toText().size());
    if (content.isMap()) {
        for (const char* key : SECRET_KEYS)
            content.editMap().erase(key);
    }
    return content;
}

} // namespace

ServerCommand::ServerCommand(std::string servlet, ValueMap params, URLListeners listeners)
    : URLNetworkCommand(serviceClass<ServerService>, std::move(listeners)),
      mServlet(std::move(servlet)),
      mParams(std::move(params)) {
    if (Config::DEBUG) {
        // The listeners may capture this because the command itself holds them.
        for (const std::string_view type : {URLEvent::COMPLETED, URLEvent::TIMEOUT, URLEvent::ERROR})
            addListener<URLEvent>(type, [this](const URLEvent& event) { trace("<<", event.getResponse()); });
    }
}

void ServerCommand::execute(const std::string& serverUrl, HttpHeaders headers) {
    trace(">>", mParams);
    call(serverUrl + mServlet, mParams, std::move(headers));
}

void ServerCommand::trace(const char* direction, const Value& content) const {
    // Checked first so that no JSON is built when the log is off.
    if (PKDebug::enabled())
        PKDebug::log(CHANNEL, "{} {} ( {} )", direction, mServlet, Json::write(withoutSecrets(content)));
}

} // namespace vespry
