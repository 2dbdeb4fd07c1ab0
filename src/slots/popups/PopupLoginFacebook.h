/*
 * Hands the connect texts to the shared confirmation as ids; the base looks them up in build and
 * does all the work of showing and answering.
 */
#pragma once

#include "slots/popups/PopupConfirmFacebook.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace vespry {

/// The confirmation before connecting the social account.
class PopupLoginFacebook final : public PopupConfirmFacebook {
public:
    PopupLoginFacebook()
        : PopupConfirmFacebook({.title = TextIDs::TID_VESPRY_MOBILE_CONNECT_POPUP_TITLE,
                                .body = TextIDs::TID_VESPRY_MOBILE_CONNECT_SOCIAL_POPUP_BODY1,
                                .acceptLabel = TextIDs::TID_GEN_CONNECT}) {}
};

} // namespace vespry
