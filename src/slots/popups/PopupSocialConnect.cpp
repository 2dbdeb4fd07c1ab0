/*
 * Offers a skip button, which just closes the popup, and a connect button, which starts the change
 * of account. Connecting disables both, shows the screen lock and sends the platform request. The
 * base class hears the answers and either closes the popup after the login or calls
 * onChangeAbandoned, which enables the buttons again.
 */
#include "slots/popups/PopupSocialConnect.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/net/platform/Platform.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/popups/FooterButton.h"
#include "texts/lobby.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

PopupSocialConnect::PopupSocialConnect() : AccountChangePopup(LAYOUT_MEDIUM, "SocialConnect") {}

void PopupSocialConnect::build() {
    const CTextMng& texts = CTextMng::getInstance();
    setTitle(texts.getText(TextIDs::TID_VESPRY_MOBILE_CONNECT_POPUP_TITLE));
    // The buttons are enabled and disabled by the index that addButton returns, so both are kept;
    // until build has run they are -1.
    mSkipButtonIndex = addButton(createFooterButton("btn_large_skip"), "SKIP", [this] { onClose(); });
    mFacebookButtonIndex = addButton(createFooterButton("btn_fb_connect"), "CONNECT", [this] { onConnect(); });

    CLayoutComposer composer("ConnectionPopup", CResourceConstants::GROUP_POPUPS);
    addContentElement(composer.getImageWithoutPooling("image_connect"));
    addContentElement(
        composer.getTextField("text_info1", texts.getText(TextIDs::TID_VESPRY_MOBILE_CONNECT_SOCIAL_POPUP_BODY1)));
    addContentElement(
        composer.getTextField("text_info2", texts.getText(TextIDs::TID_VESPRY_MOBILE_CONNECT_SOCIAL_POPUP_BODY2)));
    finishBuild();
}

void PopupSocialConnect::onConnect() {
    // Skip is disabled too, so that the popup is not closed while it waits for the answer.
    enableButtons(false);
    ScreenLockHolder::show(*this, ScreenLockHolder::ACCOUNT_CHANGE);
    send(PLATFORM_CONNECT, {{"service", Platform::FACEBOOK}, {"connect", true}});
}

void PopupSocialConnect::enableButtons(bool enabled) {
    setButtonEnabled(mSkipButtonIndex, enabled);
    setButtonEnabled(mFacebookButtonIndex, enabled);
}

} // namespace vespry
