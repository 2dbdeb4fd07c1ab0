/*
 * Obtains the device's identity from the game server or the keychain, and publishes it through
 * mMobileSettings and mServices. Connect, retry, disconnect and delete tasks choose a state, and
 * changeState() then does the work and sends the result. The keychain entries outlast a
 * disconnect, so they decide whether a later connect needs the server at all.
 */
#include "slots/online/network/plugins/MobilePlatformPlugin.h"

#include "core/net/platform/KeychainImpl.h"
#include "core/net/servlet/AccountCommands.h"
#include "core/notification/CNotificationTask.h"
#include "slots/online/network/ConnectedServices.h"
#include "slots/online/network/plugins/DeviceService.h"

#include <utility>

namespace vespry {

using namespace CNotificationTask;

MobilePlatformPlugin::MobilePlatformPlugin(std::string appId, std::string generateIdServlet,
                                           PlatformSettings& mobileSettings, ConnectedServices& services)
    : StatePlugin(STATE_IDLE),
      mAppID(std::move(appId)),
      mGenerateIdServlet(std::move(generateIdServlet)),
      mMobileSettings(mobileSettings),
      mServices(services) {
    on(PLATFORM_CONNECT, [this](const CNotificationData& data) {
        // The stored id alone decides: after a disconnect it is still there, so the same guest
        // comes back without a request, while after DEVICE_ID_DELETE a new one is fetched.
        if (isDeviceService(data["service"]))
            mNextState = stored(KEYCHAIN_ID_KEY) ? STATE_ID_READY : STATE_REQUEST_ID;
    });
    on(PLATFORM_CONNECT_RETRY, [this](const CNotificationData& data) {
        if (!isDeviceService(data["service"]))
            return;
        // Set before the request, so that its outcome leads back to the login. The keychain is not
        // consulted here, because ServerLoginPlugin asks for a retry when the server has rejected
        // the current identity.
        mForceLoginAfterConnect = true;
        mNextState = STATE_REQUEST_ID;
    });
    on(PLATFORM_DISCONNECT, [this](const CNotificationData& data) {
        if (!isDeviceService(data["service"]))
            return;
        KeychainImpl::insertOrUpdate(mAppID + KEYCHAIN_STATUS_KEY, "idle");
        mServices.remove(platform());
        mNextState = STATE_IDLE;
    });
    on(DEVICE_ID_REQUEST, [this] {
        send(DEVICE_ID_RESPONSE, {{"service", platform()},
                                  {"device_id", stored(KEYCHAIN_ID_KEY)},
                                  {"token", stored(KEYCHAIN_TOKEN_KEY)},
                                  {"status", stored(KEYCHAIN_STATUS_KEY)}});
    });
    on(DEVICE_ID_DELETE, [this] { mNextState = STATE_REMOVE_ID; });
}

void MobilePlatformPlugin::changeState(int state) {
    switch (state) {
    case STATE_IDLE:
        send(PLATFORM_DISCONNECT_RESPONSE, {{"service", platform()}});
        break;
    case STATE_REQUEST_ID:
        queue<GenerateIdCommand>(mGenerateIdServlet, platform(),
                                 URLListeners{[this](const URLEvent& event) { onNewIdentity(event); },
                                              choosing(STATE_NOT_AVAILABLE), choosing(STATE_NOT_AVAILABLE)});
        break;
    case STATE_ID_READY:
        // The identity goes into the settings and the platform into mServices before the result is
        // sent, because ServerLoginPlugin answers it by looking for a connected platform.
        mMobileSettings.setUserId(stored(KEYCHAIN_ID_KEY));
        mMobileSettings.setToken(stored(KEYCHAIN_TOKEN_KEY));
        mServices.add(platform());
        sendConnectResult(true);
        break;
    case STATE_REMOVE_ID:
        for (const char* key : {KEYCHAIN_ID_KEY, KEYCHAIN_TOKEN_KEY, KEYCHAIN_STATUS_KEY})
            KeychainImpl::remove(mAppID + key);
        mServices.remove(platform());
        // Going on to STATE_IDLE is what sends the PLATFORM_DISCONNECT_RESPONSE for a deletion.
        mNextState = STATE_IDLE;
        break;
    case STATE_NOT_AVAILABLE:
        sendConnectResult(false);
        break;
    }
}

void MobilePlatformPlugin::onNewIdentity(const URLEvent& event) {
    const std::string id = event.getResponse()["id"].toText();
    const std::string token = event.getResponse()["token"].toText();
    // Checked before anything is written: a reply with an id but an empty token leaves the
    // previous keychain entries as they were.
    if (id.empty() || token.empty()) {
        mNextState = STATE_NOT_AVAILABLE;
        return;
    }
    KeychainImpl::insertOrUpdate(mAppID + KEYCHAIN_ID_KEY, id);
    KeychainImpl::insertOrUpdate(mAppID + KEYCHAIN_TOKEN_KEY, token);
    KeychainImpl::insertOrUpdate(mAppID + KEYCHAIN_STATUS_KEY, "active");
    mNextState = STATE_ID_READY;
}

void MobilePlatformPlugin::sendConnectResult(bool connected) {
    // The exchange clears the flag, so one retry redirects one result. A retry asks for the login
    // even when no new identity came; ServerLoginPlugin then fails on a second rejection instead
    // of retrying again, which keeps the two from looping.
    if (std::exchange(mForceLoginAfterConnect, false))
        send(SERVER_LOG_IN);
    else
        send(PLATFORM_CONNECT_RESPONSE, {{"service", platform()}, {"connected", connected}});
}

std::optional<std::string> MobilePlatformPlugin::stored(const char* key) const {
    return KeychainImpl::get(mAppID + key);
}

const std::string& MobilePlatformPlugin::platform() const {
    return mMobileSettings.getPlatform();
}

} // namespace vespry
