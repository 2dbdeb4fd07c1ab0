#pragma once

#include "core/display/CDrawable.h"

#include <memory>

namespace vespry {

class PopupLoginFacebook;

/// The first screen. It asks silently for the social account and, failing that, lets the player choose between it and
/// playing as a guest. Once a platform is connected it asks for the game server's login, which the flow answers.
class LoginScreen final : public CDrawable {
public:
    LoginScreen();

    TokenList getTokenList() override;

protected:
    void extendedBegin() override;
    void extendedUpdate(int) override {}
    void extendedUnbuild() override;

private:
    void buildCanvas();
    void buildButtons();
    void buildLogo();
    void buildConfirmation();

    void onConnectResponse(const CNotificationData& response);
    void onDeviceId(const CNotificationData& identity);
    void onPlay();
    void onFacebook();
    void onPopupAccept();
    void offerChoice();
    void enableButtons(bool enabled);

    std::shared_ptr<CButtonExtended> mPlayButton;
    std::shared_ptr<CButtonExtended> mFacebookButton;
    /// Only where real money is on.
    std::shared_ptr<TextField> mFreeCoinsText;
    std::shared_ptr<PopupLoginFacebook> mPopupLoginFacebook;
    /// The connect button waits to hear whether a guest account is in use.
    bool mCheckDeviceId = false;
};

} // namespace vespry
