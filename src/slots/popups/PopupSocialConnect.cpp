#include "slots/popups/PopupSocialConnect.h"

#include "core/net/platform/Platform.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/popups/FooterButton.h"
#include "texts/lobby.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

bool isAnyAccountConnected() {
    const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    return connector && (connector->isLoggedWith(Platform::FACEBOOK) || connector->isLoggedWith(Platform::IOS) ||
                         connector->isLoggedWith(Platform::ANDROID));
}

} // namespace

PopupSocialConnect::PopupSocialConnect() : CPopup(LAYOUT_MEDIUM, "SocialConnect") {
    on(PLATFORM_CONNECT_RESPONSE, [this] { send(SERVER_LOG_OUT); });
    on(SERVER_LOG_OUT_RESPONSE, [this] { onLoggedOut(); });
    on(SERVER_LOG_IN_RESPONSE, [this] {
        close();
        send(SCREEN_LOCK_HIDE);
    });
}

void PopupSocialConnect::build() {
    const CTextMng& texts = CTextMng::getInstance();
    setTitle(texts.getText(TextIDs::TID_VESPRY_MOBILE_CONNECT_POPUP_TITLE));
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
    enableButtons(false);
    send(SCREEN_LOCK_SHOW);
    send(PLATFORM_CONNECT, {{"service", Platform::FACEBOOK}, {"connect", true}});
}

void PopupSocialConnect::onLoggedOut() {
    if (isAnyAccountConnected()) {
        send(SERVER_LOG_IN);
        return;
    }
    // A login without an account is never answered, so give the choice back.
    send(SCREEN_LOCK_HIDE);
    enableButtons(true);
}

void PopupSocialConnect::enableButtons(bool enabled) {
    setButtonEnabled(mSkipButtonIndex, enabled);
    setButtonEnabled(mFacebookButtonIndex, enabled);
}

} // namespace vespry
