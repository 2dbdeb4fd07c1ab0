/*
 * Differs from the connect confirmation in its three text ids alone; the layout, the buttons and
 * the reporting of the answer come from the shared base.
 */
#pragma once

#include "slots/popups/PopupConfirmFacebook.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace vespry {

/// The confirmation before disconnecting the social account.
class PopupLogoutFacebook final : public PopupConfirmFacebook {
public:
    PopupLogoutFacebook()
        : PopupConfirmFacebook({.title = TextIDs::TID_VESPRY_MOBILE_DISCONNECT_POPUP_TITLE,
                                .body = TextIDs::TID_VESPRY_MOBILE_DISCONNECT_POPUP_BODY,
                                .acceptLabel = TextIDs::TID_GEN_DISCONNECT}) {}
};

} // namespace vespry
