/*
 * Builds the commands for the Facebook SDK and registers the caller's listeners under their event
 * types. All share the service kind set by the default constructor, so the network sends them to
 * one service. Login and logout listen for session events, the others for URL events.
 */
#include "core/net/social/FacebookMobileCommands.h"

#include "core/net/social/FacebookMobileService.h"

#include <utility>

namespace vespry {

FacebookMobileCommand::FacebookMobileCommand() : NetworkCommand(serviceClass<FacebookMobileService>) {}

FacebookMobileCommand::FacebookMobileCommand(URLListener onCompleted, URLListener onError) : FacebookMobileCommand() {
    addListener(URLEvent::COMPLETED, std::move(onCompleted));
    addListener(URLEvent::ERROR, std::move(onError));
}

// SessionEvent::ERROR and URLEvent::ERROR are different types, "SessionError" and "URLError", so a
// failure sent as the latter would not reach this listener.
LoginFacebookMobileCommand::LoginFacebookMobileCommand(bool showForm, SessionListener onLogin, SessionListener onError)
    : mShowForm(showForm) {
    addListener(SessionEvent::LOGIN, std::move(onLogin));
    addListener(SessionEvent::ERROR, std::move(onError));
}

LogoutFacebookMobileCommand::LogoutFacebookMobileCommand(SessionListener onLogout, SessionListener onError) {
    addListener(SessionEvent::LOGOUT, std::move(onLogout));
    addListener(SessionEvent::ERROR, std::move(onError));
}

// For user "42" and page "7", getId gives "42", getConnection "likes" and getParams "7".
isFanFacebookMobileCommand::isFanFacebookMobileCommand(std::string userId, std::string pageId, URLListener onCompleted,
                                                       URLListener onError)
    : FacebookMobileCommand(std::move(onCompleted), std::move(onError)),
      mId(std::move(userId)),
      mParams(std::move(pageId)) {}

DialogFacebookMobileCommand::DialogFacebookMobileCommand(Value params, URLListener onCompleted, URLListener onError)
    : FacebookMobileCommand(std::move(onCompleted), std::move(onError)), mParams(std::move(params)) {}

} // namespace vespry
