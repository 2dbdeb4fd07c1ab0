#pragma once

#include "core/popup/CPopup.h"

namespace vespry {

/// Invites a guest to connect the social account. It connects it itself, logs the game in again behind the screen lock,
/// and closes on the login's answer.
class PopupSocialConnect final : public CPopup {
public:
    PopupSocialConnect();

    void build();

private:
    void onConnect();
    void onLoggedOut();
    void enableButtons(bool enabled);

    int mSkipButtonIndex = -1;
    int mFacebookButtonIndex = -1;
};

} // namespace vespry
