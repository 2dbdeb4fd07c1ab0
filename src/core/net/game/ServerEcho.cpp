/*
 * Posts the engine's packets as signed HTTP forms and feeds the outcome back into the base class.
 * uploadPacket builds and sends the form, onResponse separates failed posts from readable
 * envelopes, and completeHandler opens the envelope. The outcome reaches the engine through
 * refused for an error code, or through downloadedCommand for a reply packet and, with an empty
 * value, for a failure. Only the latest post is listened to, which mCurrentRequest takes care of.
 */
#include "core/net/game/ServerEcho.h"

#include "base/Json.h"
#include "base/Md5.h"
#include "base/Strings.h"
#include "core/config/Config.h"
#include "core/net/game/ServerErrors.h"
#include "core/net/http/ClientHeaders.h"
#include "core/utils/PKDebug.h"
#include "core/utils/PKStringUtils.h"
#include "platform/Runtime.h"

#include <vector>

namespace vespry {

namespace {

/// The fields are signed as they are, not URL-encoded, and must be sorted by name.
std::string signature(const Url::Variables& fields, const std::string& token) {
    // Keeps the caller's order, so the list must arrive sorted. Fields a=1 and b=2 give "a=1&b=2",
    // with the token and then the salt appended directly, without a separator, before hashing.
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(name + "=" + value);
    return md5Hex(join(pairs, "&") + token + Runtime::current().settings().signingSalt);
}

} // namespace

ServerEcho::ServerEcho(const ValueMap& params)
    : Server(params),
      mUserId(params.get("pelko_id").toText()),
      mUrl(params.get("server").toText() + params.get("game_servlet").toText()),
      mPlatform(params.get("platform").toText()),
      mPlatformType(params.get("platform_type").toText()),
      mVersion(params.get("game_version").toText()),
      mBuildPlatform(params.get("build_platform").toText()),
      mShowsErrorPopup(params.get("isVIP").toText() == "true" && params.get("env") != "prod") {
    if (const std::string root = params.get("data").toText(); !root.empty())
        Config::setRoot(root);
}

void ServerEcho::uploadPacket(const std::string& packet) {
    // The base goes first, as its contract for overrides demands; only then is the packet posted.
    Server::uploadPacket(packet);

    // Listed in name order because signature() does not sort. A new field has to go in at its
    // alphabetical place.
    Url::Variables fields{{"data", mEncryptationEnabled ? PKStringUtils::simpleStringEncript(packet) : packet},
                          {"flash_version", "null"},
                          {"platform", mPlatform},
                          {"platform_type", mPlatformType},
                          {"uid", mUserId},
                          {"version", mVersion}};
    // Added after the hash is taken, so "sig" is not part of what it signs.
    fields.emplace_back("sig", signature(fields, mToken));

    // Drops the callback of an earlier post, so that a late reply to it cannot be taken for the
    // reply to this one.
    mCurrentRequest.renew();
    Runtime::current().http().send(mCurrentRequest,
                                   {.url = mUrl,
                                    .method = HttpMethod::Post,
                                    .headers = clientHeaders(mVersion, mBuildPlatform),
                                    .variables = fields,
                                    .timeoutMs = TIME_OUT},
                                   [this](const HttpResponse& response) { onResponse(response); });
}

void ServerEcho::onResponse(const HttpResponse& response) {
    if (!response.ok()) {
        PKDebug::log(SERVER_CHANNEL, "sendCommand: failed to send CMD to server: {}", response.describe());
        // The empty value marks a failed post, which the engine answers with a resend.
        downloadedCommand({});
    } else if (const auto envelope = Json::parse(response.body)) {
        completeHandler(*envelope);
    }
    // What cannot be read is dropped without a resend: the engine's own time-out then logs out.
}

void ServerEcho::completeHandler(const Value& envelope) {
    const std::string service = envelope["service"].toText();
    // The code is looked at before the service name, so a refusal ends the login even when it
    // comes from an unexpected service.
    if (const int code = envelope["response_code"].toInt(); code != 0) {
        PKDebug::log(SERVER_CHANNEL, "completeHandler: failed: service: {}, responseCode:{}", service, code);
        if (mShowsErrorPopup)
            ServerErrors::showDebugPopup(envelope);
        refused(code);
        return;
    }
    if (service != "Command") {
        PKDebug::log(SERVER_CHANNEL,
                     "completeHandler: Received response for unknown command (response's attribute command): {}",
                     service);
        // A reply from another service counts as a failed post, not as a refusal: the login lives
        // on.
        downloadedCommand({});
        return;
    }
    // The packet is JSON text inside the JSON envelope, so it is parsed a second time, after
    // undoing what uploadPacket did to outgoing data under the same flag. Text that does not parse
    // is not reported to the engine.
    const std::string data = envelope[DATA_PARAMETER].toText();
    if (const auto packet = Json::parse(mEncryptationEnabled ? PKStringUtils::simpleStringDecript(data) : data))
        downloadedCommand(*packet);
}

} // namespace vespry
