#include "slots/online/network/plugins/ServerLoginPlugin.h"

#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/net/game/GameCommands.h"
#include "core/net/servlet/AccountCommands.h"
#include "core/notification/CNotificationTask.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/online/network/ConnectedServices.h"
#include "slots/online/network/SessionTracking.h"
#include "slots/online/network/plugins/DeviceService.h"

#include <utility>

namespace vespry {

using namespace CNotificationTask;

namespace {

enum HttpStatus {
    BAD_REQUEST = 400,
    NOT_FOUND = 404,
    REQUEST_TIMEOUT = 408,
    TOO_MANY_REQUESTS = 429,
    SERVER_ERROR = 500,
    UNAVAILABLE = 503,
};

/// Trouble at the server, or on the way to it, says nothing about the identity.
bool rejectsIdentity(int status) {
    return status >= BAD_REQUEST && status < SERVER_ERROR && status != REQUEST_TIMEOUT && status != TOO_MANY_REQUESTS;
}

} // namespace

ServerLoginPlugin::ServerLoginPlugin(Servlets servlets, const NetworkPlatforms& platforms,
                                     const ConnectedServices& services)
    : StatePlugin(STATE_LOGGED_OUT), mServlets(std::move(servlets)), mPlatforms(platforms), mServices(services) {
    on(SERVER_LOG_IN, &ServerLoginPlugin::onLogIn);
    on(SERVER_LOG_IN_RETRY, &ServerLoginPlugin::onLogIn);
    on(SERVER_LOG_OUT, &ServerLoginPlugin::onLogOut);
    on(PLATFORM_CONNECT_RESPONSE, [this](const CNotificationData& data) {
        if (!isDeviceService(data["service"]))
            return;
        if (mState == STATE_MERGE_FB_DID_START) {
            mNextState = STATE_MERGE_FB_DID_WHOIS;
        } else if (std::exchange(mAwaitsDeviceAccount, false)) {
            if (data["connected"].truthy())
                onLogIn();
            else
                fail(LogoutError::cannotConnect());
        }
    });
    on(DEVICE_ID_RESPONSE, &ServerLoginPlugin::onDeviceId);
}

template <class Listener>
auto ServerLoginPlugin::inThisAttempt(Listener listener) {
    return [this, attempt = mAttempt.watch(), listener = std::move(listener)](const auto& event) {
        // An outcome must not overrule a logout or a new login that was chosen since the last update.
        if (mNextState == STATE_LOGGED_OUT || mNextState == STATE_ASK_USER_INFO)
            update();
        if (attempt.alive())
            listener(event);
    };
}

URLListeners ServerLoginPlugin::step(std::function<void(const Value& reply)> onReply) {
    const auto onFailure = inThisAttempt([this](const URLEvent&) { fail(LogoutError::outOfSync()); });
    const auto onCompleted = inThisAttempt([this, onReply = std::move(onReply)](const URLEvent& event) {
        // A proxy's or a portal's page comes with status 200 too.
        if (event.getResponse().isMap())
            onReply(event.getResponse());
        else
            fail(LogoutError::outOfSync());
    });
    return {onCompleted, onFailure, onFailure};
}

void ServerLoginPlugin::onLogIn() {
    for (const char* platform : {Platform::FACEBOOK, Platform::IOS, Platform::ANDROID}) {
        if (mServices.contains(platform)) {
            mLoggedThrough = platform;
            break;
        }
    }
    if (mLoggedThrough) {
        // A login with an account connected since goes on instead of the one that waits for the device's.
        mAwaitsDeviceAccount = false;
        // A look-up under way answers this request too, and so does its success. Its failure, chosen but not yet
        // announced, gives way to a new attempt, which would otherwise never start.
        if (mState != STATE_ASK_USER_INFO || mNextState == STATE_LOGGED_OUT)
            chooseAgain(STATE_ASK_USER_INFO);
    } else if (!std::exchange(mAwaitsDeviceAccount, true)) {
        // No account is connected, as after a social logout whose device could not be reached then. The device's
        // account is the one to fall back on, and its connect's answer goes on with the login or ends it.
        send(PLATFORM_CONNECT, {{"service", Config::PLATFORM}, {"connect", true}});
    }
}

void ServerLoginPlugin::onLogOut(const CNotificationData& data) {
    // Answered even when the game is logged out already, as after a change of account that left it without any:
    // whoever asked waits for the answer behind the screen lock. The old session is over then, its reason told or the
    // player's own wish, so a request of it that fails afterwards is no news. Nor does it end a login that waits for
    // the device's account: that login's own answer tells the player where the game stands.
    const bool isLoggedOut = mState == STATE_LOGGED_OUT && mNextState == STATE_LOGGED_OUT;
    if (data.has("text") && !isLoggedOut)
        mError = {data["type"].toInt(), data["text"].toText()};
    chooseAgain(STATE_LOGGED_OUT);
}

void ServerLoginPlugin::onDeviceId(const CNotificationData& data) {
    const bool isStored = data.has("service") && data.has("device_id") && data.has("token");
    if (mState == STATE_TRANSFER_PROFILE) {
        if (isStored)
            queueTransfer(data);
        else
            mNextState = STATE_LOGGING_IN;
    } else if (mState == STATE_MERGE_FB_DID_START) {
        if (!isStored)
            mNextState = STATE_CREATE_ACCOUNT;
        else if (mServices.contains(Config::PLATFORM)) // Connecting it again would get no answer.
            mNextState = STATE_MERGE_FB_DID_WHOIS;
        else
            send(PLATFORM_CONNECT, {{"service", Config::PLATFORM}, {"connect", true}});
    }
}

void ServerLoginPlugin::changeState(int state) {
    switch (state) {
    case STATE_LOGGED_OUT:
        announceLogout();
        break;
    case STATE_ASK_USER_INFO:
        mAttempt.renew();
        mAttemptHasNewIdentity = std::exchange(mAwaitsNewIdentity, false);
        if (isSocialLogin())
            queueWhois(loginIdentity(), STATE_TRANSFER_PROFILE, STATE_MERGE_FB_DID_START);
        else
            queueWhois(loginIdentity(), STATE_LOGGING_IN, STATE_CREATE_ACCOUNT);
        break;
    case STATE_CREATE_ACCOUNT:
        queueCreateAccount();
        break;
    case STATE_LOGGING_IN:
        if (!Config::BROWSER)
            SessionTracking::startSessions(*this, mPlatforms.game().getUserId().value_or(""));
        queueGameLogin(*mLoggedThrough, [this](const SessionEvent& event) { onLoginSuccess(event.getResponse()); });
        break;
    case STATE_LOGGED_IN:
        mError = {};
        send(SERVER_LOG_IN_RESPONSE);
        SessionTracking::reportSessionStarted(*this);
        break;
    case STATE_MERGE_FB_DID_START:
        if (isDeviceService(mPlatforms.game().getLoggedPlatform()))
            mNextState = STATE_MERGE_FB_DID_MAP;
        else
            send(DEVICE_ID_REQUEST);
        break;
    case STATE_MERGE_FB_DID_WHOIS:
        queueWhois(mPlatforms.require(Config::PLATFORM), STATE_MERGE_FB_DID_LOGIN, STATE_CREATE_ACCOUNT);
        break;
    case STATE_MERGE_FB_DID_LOGIN:
        queueGameLogin(Config::PLATFORM, choosing(STATE_MERGE_FB_DID_MAP));
        break;
    case STATE_MERGE_FB_DID_MAP:
        queue<AddMappingCommand>(mServlets.addMapping, mPlatforms.require(Platform::FACEBOOK), true, mPlatforms.game(),
                                 step([this](const Value&) { mNextState = STATE_MERGE_FB_DID_SWITCH; }));
        break;
    case STATE_MERGE_FB_DID_SWITCH:
        queue<RemoveMappingCommand>(mServlets.removeMapping, mPlatforms.require(Config::PLATFORM), mPlatforms.game(),
                                    step([this](const Value&) { mNextState = STATE_LOGGING_IN; }));
        send(DEVICE_ID_DELETE);
        break;
    case STATE_TRANSFER_PROFILE:
        send(DEVICE_ID_REQUEST);
        break;
    }
}

void ServerLoginPlugin::announceLogout() {
    mAttempt.renew();
    mLoggedThrough.reset();
    const LogoutError error = std::exchange(mError, {});
    send(SERVER_LOG_OUT_RESPONSE, {{"type", error.type}, {"text", error.text}});
}

void ServerLoginPlugin::queueWhois(const PlatformSettings& identity, State withAccount, State withoutAccount) {
    URLListeners listeners = step([this, withAccount, withoutAccount](const Value& reply) {
        mNextState = takeAccount(reply) ? withAccount : withoutAccount;
    });
    listeners.onError = inThisAttempt([this](const URLEvent& event) { onWhoisError(event.getHTTPStatus()); });
    queue<WhoisCommand>(mServlets.whois, identity, std::move(listeners));
}

void ServerLoginPlugin::queueCreateAccount() {
    queue<CreateAccountCommand>(mServlets.createAccount, loginIdentity(), step([this](const Value& reply) {
                                    if (takeAccount(reply))
                                        mNextState = STATE_LOGGING_IN;
                                    else
                                        fail(LogoutError::outOfSync());
                                }));
}

void ServerLoginPlugin::queueTransfer(const CNotificationData& deviceId) {
    PlatformSettings device(deviceId["service"].toText());
    device.setUserId(deviceId["device_id"].toText());
    device.setToken(deviceId["token"].toText());
    const auto onAnyOutcome = inThisAttempt(choosing(STATE_LOGGING_IN));
    queue<TransferProfileCommand>(mServlets.transferProfile, device, loginIdentity(),
                                  URLListeners{onAnyOutcome, onAnyOutcome, onAnyOutcome});
    jumpTo(STATE_WAIT_FOR_TRANSFER_PROFILE);
}

void ServerLoginPlugin::queueGameLogin(const std::string& platform, SessionListener onLogin) {
    flashVars().set("platform", platform);
    const ValueMap args{{"buildPlatform", flashVars().get("build_platform")},
                        {"platformId", PersistenceFacade::getInstance().getCRMUserID()}};
    queue<LoginGameCommand>(args, flashVars(), inThisAttempt(std::move(onLogin)),
                            inThisAttempt([this](const SessionEvent& event) { fail(LogoutError::of(event)); }));
}

void ServerLoginPlugin::onWhoisError(int status) {
    const bool isGuest = isDeviceService(mLoggedThrough);
    if (isGuest && status == NOT_FOUND) {
        fail(LogoutError::cannotConnect());
    } else if (isGuest && status == UNAVAILABLE) {
        fail(LogoutError::maintenance());
    } else if (isGuest && rejectsIdentity(status) && !mAttemptHasNewIdentity) {
        // Without an announcement: the device fetches a new identity, and then asks for the login again.
        mError = {};
        mAwaitsNewIdentity = true;
        jumpTo(STATE_LOGGED_OUT);
        send(PLATFORM_CONNECT_RETRY, {{"service", Platform::IOS}, {"connect", true}});
    } else {
        fail(LogoutError::outOfSync());
    }
}

void ServerLoginPlugin::onLoginSuccess(const Value& answer) {
    mNextState = STATE_LOGGED_IN;
    if (isSocialLogin())
        send(PLATFORM_DISCONNECT, {{"service", Config::PLATFORM}});
    if (const Value& key = answer["aBillingPKey"]; !key.isNone())
        flashVars().set("purchaseKey", key);
}

bool ServerLoginPlugin::takeAccount(const Value& reply) {
    if (reply["userId"].isNone())
        return false;
    mPlatforms.game().setUserId(reply["userId"].toText());
    mPlatforms.game().setToken(reply["token"].toOptionalText());
    return true;
}

void ServerLoginPlugin::fail(LogoutError error) {
    mError = std::move(error);
    // Announced also when no attempt had begun, as when there was no account to log in with.
    chooseAgain(STATE_LOGGED_OUT);
}

bool ServerLoginPlugin::isSocialLogin() const {
    return mLoggedThrough == Platform::FACEBOOK;
}

const PlatformSettings& ServerLoginPlugin::loginIdentity() const {
    return mPlatforms.require(*mLoggedThrough);
}

} // namespace vespry
