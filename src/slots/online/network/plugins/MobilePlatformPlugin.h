#pragma once

#include "slots/online/network/plugins/StatePlugin.h"

#include <optional>
#include <string>

namespace vespry {

class ConnectedServices;
class PlatformSettings;

/// Connects and disconnects the device as a guest. The game server hands out the device's identity once, and the
/// encrypted store keeps it: it is the only key to the guest's account.
class MobilePlatformPlugin final : public StatePlugin {
public:
    /// Each follows the application id.
    static constexpr char KEYCHAIN_ID_KEY[] = ".device.id";
    static constexpr char KEYCHAIN_TOKEN_KEY[] = ".device.token";
    static constexpr char KEYCHAIN_STATUS_KEY[] = ".device.id.status";

    MobilePlatformPlugin(std::string appId, std::string generateIdServlet, PlatformSettings& mobileSettings,
                         ConnectedServices& services);

    std::string getName() const override { return "IOSPlatformPlugin"; }

private:
    enum State { STATE_IDLE, STATE_REQUEST_ID, STATE_ID_READY, STATE_REMOVE_ID, STATE_NOT_AVAILABLE };

    void changeState(int state) override;
    void onNewIdentity(const URLEvent& event);
    void sendConnectResult(bool connected);
    std::optional<std::string> stored(const char* key) const;
    const std::string& platform() const;

    std::string mAppID;
    std::string mGenerateIdServlet;
    PlatformSettings& mMobileSettings;
    ConnectedServices& mServices;
    /// The connection is a retry from inside a login, which goes on when it is done.
    bool mForceLoginAfterConnect = false;
};

} // namespace vespry
