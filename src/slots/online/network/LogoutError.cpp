/*
 * Pairs a network error type with the popup text that explains it, for the logout tasks to carry.
 * The text is looked up when a factory is called, so the result keeps the wording of that moment.
 */
#include "slots/online/network/LogoutError.h"

#include "core/net/game/ServerErrors.h"
#include "core/utils/CTextMng.h"
#include "texts/common.h"
#include "texts/network.h"

namespace vespry {

namespace {

LogoutError withText(Network::Error type, int textId) {
    return {type, CTextMng::getInstance().getText(textId)};
}

} // namespace

LogoutError LogoutError::outOfSync() {
    return withText(Network::ERROR_LOGGED_OUT, TextIDs::TID_GEN_OUT_OF_SYNC_POPUP_BODY);
}

LogoutError LogoutError::cannotConnect() {
    return withText(Network::ERROR_SERVLET_NOT_FOUND, TextIDs::TID_VESPRY_CANT_CONNECT_SERVER_POPUP_BODY);
}

LogoutError LogoutError::maintenance() {
    return withText(Network::ERROR_SERVER_MAINTENANCE, TextIDs::TID_VESPRY_MAINTENANCE_POPUP_BODY);
}

LogoutError LogoutError::of(const SessionEvent& event) {
    // Only a wrong app version is told apart, since the player can act on it by updating; any
    // other code falls through to the out-of-sync text.
    if (event.getResponse()["response_code"].toInt() == ServerErrors::WRONG_APP_VERSION)
        return withText(Network::ERROR_VERSION, TextIDs::TID_GEN_CLIENT_UPDATE_POPUP_BODY_MOBILE);
    return outOfSync();
}

} // namespace vespry
