#pragma once

#include "core/net/platform/NetworkPlatforms.h"
#include "core/net/router/NetworkServices.h"

#include <memory>

namespace vespry {

class SocialSdk;

/// Routes each command to the service of its kind, making the service when it is first needed.
class Network {
public:
    /// The "type" of the logout tasks.
    enum Error {
        ERROR_NONE = -1,
        /// The session was lost or is out of step; the game offers a reload.
        ERROR_LOGGED_OUT,
        /// The server refused this version; the game offers an update.
        ERROR_VERSION,
        ERROR_OUT_OF_SYNC,
        ERROR_SERVLET_NOT_FOUND,
        ERROR_SERVER_MAINTENANCE,
    };

    /// The SDK may be null for a network that sends no social commands.
    explicit Network(std::shared_ptr<SocialSdk> socialSdk = nullptr);
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
    virtual ~Network() = default;

    virtual void connect() = 0;
    virtual void send(const CommandPtr& command);
    virtual void update(int elapsedMs) { mServices.update(elapsedMs); }

    NetworkPlatforms& platforms() { return mPlatforms; }
    NetworkServices& services() { return mServices; }
    const NetworkServices& services() const { return mServices; }
    /// Throws when there is none.
    SocialSdk& socialSdk() const;

private:
    std::shared_ptr<SocialSdk> mSocialSdk;
    NetworkPlatforms mPlatforms;
    NetworkServices mServices;
};

} // namespace vespry
