#include "slots/popups/account/AccountChangePopup.h"

#include "core/config/Config.h"
#include "core/net/IExternalConnector.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CNotificationTask.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/notification/SlotsNotificationTask.h"

#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

AccountChangePopup::AccountChangePopup(std::string_view layout, std::string_view name, AutoCenter autoCenter)
    : CPopup(layout, name, autoCenter) {
    on(PLATFORM_CONNECT_RESPONSE, [this](const CNotificationData& data) {
        // Without a server there is nothing to log in to again, and a refused connect leaves the game as it was.
        if (!Config::COMMUNICATION_WITH_SERVER && !data["connected"].truthy())
            abandonChange();
        else
            onPlatformConnected();
    });
    on(SERVER_SESSION_DRAINED, [this] {
        if (std::exchange(mDraining, false))
            leaveSession();
    });
    on(SERVER_LOG_OUT_RESPONSE, [this] {
        // A session that ended while it was finishing can send nothing more.
        mDraining = false;
        logIn();
    });
    on(SERVER_LOG_IN_RESPONSE, [this] {
        close();
        ScreenLockHolder::hide(*this, ScreenLockHolder::ACCOUNT_CHANGE);
    });
}

bool AccountChangePopup::isLoggedWith(std::string_view platform) {
    const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    return connector && connector->isLoggedWith(platform);
}

bool AccountChangePopup::isLoggedWithDevice() {
    return isLoggedWith(Platform::IOS) || isLoggedWith(Platform::ANDROID);
}

void AccountChangePopup::abandonChange() {
    ScreenLockHolder::hide(*this, ScreenLockHolder::ACCOUNT_CHANGE);
    onChangeAbandoned();
}

bool AccountChangePopup::hasAccountToLogInWith() {
    return isLoggedWith(Platform::FACEBOOK) || isLoggedWithDevice();
}

void AccountChangePopup::onPlatformConnected() {
    // The login that follows replaces the session, which then sends nothing more: what the player did just before,
    // as a switch flipped or a bonus collected while an answer was late, would never reach the server. So the session
    // first sends what it holds and hears the answers, under the lock, for as long as the network waits for any
    // answer. Without an account to log in with no login follows, and the session is left as it is.
    const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    if (hasAccountToLogInWith() && connector && !connector->isSessionSettled()) {
        mDraining = true;
        send(SERVER_SESSION_DRAIN);
    } else {
        leaveSession();
    }
}

void AccountChangePopup::leaveSession() {
    // Logged out already, with no account to come back with: only the login is left.
    if (mStranded)
        logIn();
    else
        send(SERVER_LOG_OUT);
}

void AccountChangePopup::extendedClosePostAnimation() {
    CPopup::extendedClosePostAnimation();
    // The choice was not taken, and the lobby behind would reach nothing without an account.
    const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    if (mStranded && connector && !connector->isLogged())
        send(SERVER_LOG_IN);
}

void AccountChangePopup::logIn() {
    // Without an account the login would fall back on the device's at once: the player may rather choose again.
    mStranded = !hasAccountToLogInWith();
    if (mStranded)
        abandonChange();
    else
        send(SERVER_LOG_IN);
}

} // namespace vespry
