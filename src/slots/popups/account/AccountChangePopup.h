#pragma once

#include "core/popup/CPopup.h"

#include <string_view>

namespace vespry {

/// The base of the popups that change the account. While it is open, any platform's connect makes it log the game out
/// of the server and in again; the login's answer closes it and lifts the screen lock. Before the logout, the session
/// sends what it still holds and hears the answers, since the login that follows replaces it.
///
/// A change that leaves the game with no account at all gives the choice back while the popup is open. Closed then,
/// the popup logs in again, which falls back on the device's account, so that the game is never left out of the server.
class AccountChangePopup : public CPopup {
protected:
    AccountChangePopup(std::string_view layout, std::string_view name, AutoCenter autoCenter = AUTO_CENTER_BOTH);

    static bool isLoggedWith(std::string_view platform);
    static bool isLoggedWithDevice();
    /// For a change that no answer will end: lifts the lock and gives the choice back.
    void abandonChange();
    virtual void onChangeAbandoned() = 0;
    void extendedClosePostAnimation() override;
    /// Goes on with the change once the account to change to is connected.
    void onPlatformConnected();

private:
    static bool hasAccountToLogInWith();
    void leaveSession();
    void logIn();

    /// The server was left, and there was no account to come back with.
    bool mStranded = false;
    /// The session is finishing what it holds, and the change goes on once it has.
    bool mDraining = false;
};

} // namespace vespry
