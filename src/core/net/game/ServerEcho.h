#pragma once

#include "base/Lifetime.h"
#include "core/net/game/Server.h"
#include "platform/net/HttpMessage.h"

#include <string>

namespace vespry {

/// The transport of the game protocol: it posts each packet as a signed form, and turns the reply's envelope into a
/// reply packet, a forced logout or a failure.
class ServerEcho final : public Server {
public:
    static constexpr int TIME_OUT = 40000;

    /// The start parameters, with the account's "pelko_id" and "token", "server", "game_servlet" and "platform".
    explicit ServerEcho(const ValueMap& params);

private:
    void uploadPacket(const std::string& packet) override;
    void onResponse(const HttpResponse& response);
    void completeHandler(const Value& envelope);

    std::string mUserId;
    std::string mUrl;
    std::string mPlatform;
    std::string mPlatformType;
    std::string mVersion;
    std::string mBuildPlatform;
    bool mShowsErrorPopup;
    Lifetime mCurrentRequest;
};

} // namespace vespry
