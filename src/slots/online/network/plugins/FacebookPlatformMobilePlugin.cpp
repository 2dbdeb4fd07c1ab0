/*
 * Turns connect and disconnect tasks for Facebook into login and logout commands, and announces
 * their outcome. The task handlers only choose a next state; changeState() acts on it, and the
 * listeners of its commands choose the state after that. The handlers judge by mServices, which
 * changes on entering STATE_LOGGED_IN and STATE_LOGGED_OUT, so a connect while connected, or a
 * disconnect while not, is dropped without a response.
 */
#include "slots/online/network/plugins/FacebookPlatformMobilePlugin.h"

#include "core/net/platform/Platform.h"
#include "core/net/social/FacebookMobileCommands.h"
#include "core/notification/CNotificationTask.h"
#include "slots/online/network/ConnectedServices.h"

namespace vespry {

using namespace CNotificationTask;
using Platform::FACEBOOK;

FacebookPlatformMobilePlugin::FacebookPlatformMobilePlugin(ConnectedServices& services)
    : StatePlugin(STATE_LOGGED_OUT), mServices(services) {
    on(PLATFORM_CONNECT, [this](const CNotificationData& data) {
        if (data["service"] == FACEBOOK && !mServices.contains(FACEBOOK))
            mNextState = data["silent"].truthy() ? STATE_LOGGING_IN_SILENT : STATE_LOGGING_IN;
    });
    on(PLATFORM_DISCONNECT, [this](const CNotificationData& data) {
        if (data["service"] == FACEBOOK && mServices.contains(FACEBOOK))
            mNextState = STATE_LOGGING_OUT;
    });
}

void FacebookPlatformMobilePlugin::changeState(int state) {
    switch (state) {
    case STATE_LOGGED_OUT:
        mServices.remove(FACEBOOK);
        send(PLATFORM_DISCONNECT_RESPONSE, {{"service", FACEBOOK}});
        break;
    case STATE_LOGGING_IN_SILENT:
    case STATE_LOGGING_IN:
        queue<LoginFacebookMobileCommand>(state == STATE_LOGGING_IN, choosing(STATE_LOGGED_IN),
                                          choosing(STATE_NOT_AVAILABLE));
        break;
    case STATE_LOGGED_IN:
        mServices.add(FACEBOOK);
        send(PLATFORM_CONNECT_RESPONSE, {{"service", FACEBOOK}, {"connected", true}});
        break;
    case STATE_LOGGING_OUT:
        // A failed logout leaves Facebook in mServices, so a repeated disconnect still passes the
        // handler's check. jumpTo() does not run changeState(), so going back to STATE_LOGGED_IN
        // sends no second PLATFORM_CONNECT_RESPONSE.
        queue<LogoutFacebookMobileCommand>(choosing(STATE_LOGGED_OUT), [this](const SessionEvent&) {
            // The player waits behind the screen lock, and may ask again.
            jumpTo(STATE_LOGGED_IN);
            send(PLATFORM_DISCONNECT_RESPONSE, {{"service", FACEBOOK}, {"failed", true}});
        });
        break;
    case STATE_NOT_AVAILABLE:
        send(PLATFORM_CONNECT_RESPONSE, {{"service", FACEBOOK}, {"connected", false}});
        break;
    }
}

} // namespace vespry
