#pragma once

#include "slots/popups/account/AccountChangePopup.h"

namespace vespry {

/// Invites a guest to connect the social account. It connects it itself, logs the game in again behind the screen lock,
/// and closes on the login's answer.
class PopupSocialConnect final : public AccountChangePopup {
public:
    PopupSocialConnect();

    void build();

protected:
    void onChangeAbandoned() override { enableButtons(true); }

private:
    void onConnect();
    void enableButtons(bool enabled);

    int mSkipButtonIndex = -1;
    int mFacebookButtonIndex = -1;
};

} // namespace vespry
