#pragma once

#include "base/Lifetime.h"
#include "core/net/http/URLNetworkCommand.h"
#include "slots/online/network/LogoutError.h"
#include "slots/online/network/plugins/StatePlugin.h"

#include <optional>
#include <string>

namespace vespry {

class ConnectedServices;

/// Turns a connected platform identity into a logged-in game account, and announces the end of every attempt with
/// `SERVER_LOG_IN_RESPONSE` or `SERVER_LOG_OUT_RESPONSE`.
///
/// A login asked for while no identity is connected connects the device's first. A guest's account is looked up, or
/// created. A social identity that has an account gets the guest's progress transferred to it; one that has none
/// takes over the guest's account (the merge), or else gets a new one.
class ServerLoginPlugin final : public StatePlugin {
public:
    struct Servlets {
        std::string whois;
        std::string addMapping;
        std::string removeMapping;
        std::string transferProfile;
        std::string createAccount;
    };

    ServerLoginPlugin(Servlets servlets, const NetworkPlatforms& platforms, const ConnectedServices& services);

    std::string getName() const override { return "ServerLoginPlugin"; }

private:
    enum State {
        STATE_LOGGED_OUT,
        STATE_ASK_USER_INFO,
        STATE_CREATE_ACCOUNT,
        STATE_LOGGING_IN,
        STATE_LOGGED_IN,
        STATE_MERGE_FB_DID_START,
        STATE_MERGE_FB_DID_WHOIS,
        STATE_MERGE_FB_DID_LOGIN,
        STATE_MERGE_FB_DID_MAP,
        STATE_MERGE_FB_DID_SWITCH,
        STATE_TRANSFER_PROFILE,
        STATE_WAIT_FOR_TRANSFER_PROFILE,
    };

    void onLogIn();
    void onLogOut(const CNotificationData& data);
    void onDeviceId(const CNotificationData& data);

    void changeState(int state) override;
    void announceLogout();
    void queueWhois(const PlatformSettings& identity, State withAccount, State withoutAccount);
    void queueCreateAccount();
    void queueTransfer(const CNotificationData& deviceId);
    void queueGameLogin(const std::string& platform, SessionListener onLogin);

    void onWhoisError(int status);
    void onLoginSuccess(const Value& answer);
    /// Takes the account that a servlet's reply names, if it names one.
    bool takeAccount(const Value& reply);
    void fail(LogoutError error);

    /// Silences the listener once a logout or a new attempt has begun.
    template <class Listener>
    auto inThisAttempt(Listener listener);
    /// Listeners for a step that needs a JSON object for an answer, and otherwise ends the attempt.
    URLListeners step(std::function<void(const Value& reply)> onReply);

    bool isSocialLogin() const;
    const PlatformSettings& loginIdentity() const;

    Servlets mServlets;
    const NetworkPlatforms& mPlatforms;
    const ConnectedServices& mServices;
    /// The platform whose identity the current attempt logs in with.
    std::optional<std::string> mLoggedThrough;
    /// To announce with the next logout.
    LogoutError mError;
    Lifetime mAttempt;
    bool mAwaitsNewIdentity = false;
    /// A login was asked for without any account connected, and waits for the device's.
    bool mAwaitsDeviceAccount = false;
    bool mAttemptHasNewIdentity = false;
};

} // namespace vespry
