/*
 * Signs the player in, first by silent connection requests and, if they fail, by a choice of two
 * buttons or a guest connection. Requests and answers travel as notifications: extendedBegin(),
 * onPlay() and onPopupAccept() send PLATFORM_CONNECT, and onConnectResponse() decides what follows
 * each answer. The social button takes a detour through the device id, so that a guest account in
 * use is confirmed first. The buttons are built hidden, and offerChoice() alone brings them up.
 */
#include "slots/lobby/LoginScreen.h"

#include "core/builder/CResourceToken.h"
#include "core/component/CComponentName.h"
#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/net/platform/KeychainImpl.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/lobby/Backdrop.h"
#include "slots/popups/PopupLoginFacebook.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace vespry {

using namespace CNotificationTask;
using namespace TextIDs;

namespace {

constexpr char CONNECT_REWARD_TAKEN[] = "done";

/// Under this key the device remembers that it has connected the social account once.
std::string connectRewardKey() {
    // The app's id keeps the marker of one game apart from another's.
    return Config::APP_ID + ".free.coins";
}

} // namespace

LoginScreen::LoginScreen() : CDrawable(SlotsComponentName::LOGIN_SCREEN) {
    on(PLATFORM_CONNECT_RESPONSE, &LoginScreen::onConnectResponse);
    on(DEVICE_ID_RESPONSE, &LoginScreen::onDeviceId);
}

TokenList LoginScreen::getTokenList() {
    TokenList steps;
    // This step makes mComposer and mCanvas, which the steps for the buttons and the logo use. The
    // other steps wait for the text manager.
    steps.add<CResourceToken>().then([this] { buildCanvas(); });
    steps.add().after(CComponentName::TEXT_MNG).then([this] { buildButtons(); });
    steps.add().after(CComponentName::TEXT_MNG).then([this] { buildLogo(); });
    steps.add().after(CComponentName::TEXT_MNG).then([this] { buildConfirmation(); });
    return steps;
}

void LoginScreen::buildCanvas() {
    mComposer = std::make_unique<CLayoutComposer>("LoginScreen", CResourceConstants::GROUP_POPUPS);
    mCanvas = create<Sprite>();
    mCanvas->addChild(Backdrop::createImage());
}

void LoginScreen::buildButtons() {
    const CTextMng& texts = CTextMng::getInstance();
    const auto play = [this] { onPlay(); };
    const auto connect = [this] { onFacebook(); };
    mPlayButton = addButton("btn_large_skip", play, "", "text_skip", texts.getText(TID_GEN_PLAYNOW));
    // Its own text: the shared Continue reads as a pager's Next in some languages, and this button logs in.
    mFacebookButton = addButton("btn_large_facebook", connect, "", "text_connect",
                                texts.getText(TID_VESPRY_LOGIN_CONNECT_BUTTON), "btn_fb_connect");
    mPlayButton->setVisible(false);
    mFacebookButton->setVisible(false);

    // The label alone does not say that this is the way in for the social account.
    mFacebookButton->addChild(mComposer->getImageWithoutPooling("icon_social_badge"));

    // Elsewhere mFreeCoinsText stays null, so onPlay() and offerChoice() test it.
    if (Config::USE_BETABLE) {
        mFreeCoinsText = addTextField("text_free_coins", texts.getText(TID_VESPRY_FBCONNECT_REWARD_MESSAGE));
        mFreeCoinsText->setVisible(false);
    }
}

void LoginScreen::buildLogo() {
    mComposer->applySizeAndPos(*mCanvas->addChild(Backdrop::createEmbeddedImage("LoadingCharacter")), "slots_logo");
}

void LoginScreen::buildConfirmation() {
    mPopupLoginFacebook = create<PopupLoginFacebook>();
    // The second callback brings back the buttons that onFacebook() disabled.
    mPopupLoginFacebook->build([this] { onPopupAccept(); }, [this] { offerChoice(); });
    mPopupLoginFacebook->setMessageCenter(mMessageCenter);
}

void LoginScreen::extendedBegin() {
    CDrawable::extendedBegin();
    // With no server to log in to, the screen is skipped and no platform is asked.
    if (!Config::COMMUNICATION_WITH_SERVER) {
        send(FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_CHOOSE_GAME_MODE}});
        return;
    }
    // With the social platform on, the silent requests go to Game Center and Facebook; with it
    // off, to Game Center and the configured platform.
    const std::string account = Config::FLAG_USE_SOCIAL_PLATFORM ? Platform::FACEBOOK : Config::PLATFORM;
    for (const std::string& service : {std::string(Platform::GAME_CENTER), account})
        send(PLATFORM_CONNECT, {{"service", service}, {"connect", true}, {"silent", true}});
}

void LoginScreen::extendedUnbuild() {
    // Null if the screen is taken down before buildConfirmation() has run.
    if (mPopupLoginFacebook)
        mPopupLoginFacebook->destroy();
    mPopupLoginFacebook = nullptr;
    mPlayButton = mFacebookButton = nullptr;
    mFreeCoinsText = nullptr;
    releaseCanvas();
}

void LoginScreen::onConnectResponse(const CNotificationData& response) {
    const std::string service = response["service"].toText();
    // The answer from Game Center, good or bad, neither logs in nor brings up the buttons.
    if (service == Platform::GAME_CENTER)
        return;

    if (response["connected"].truthy()) {
        // Written on each successful connection, silent ones included, after which offerChoice()
        // no longer brings up the reward text.
        if (service == Platform::FACEBOOK)
            KeychainImpl::insertOrUpdate(connectRewardKey(), CONNECT_REWARD_TAKEN);
        send(SERVER_LOG_IN);
    } else if (Config::FLAG_USE_SOCIAL_PLATFORM) {
        offerChoice();
    } else {
        // There is no social account to choose, so the guest connection is asked for without a
        // press.
        onPlay();
    }
}

void LoginScreen::onDeviceId(const CNotificationData& identity) {
    const bool guestInUse = identity.has("device_id") && identity["status"].toText() == "active";
    // The exchange stands first, so each answer clears the flag, whatever the status. After
    // onFacebook(), an "active" device id opens the confirmation, and an answer without a device
    // id connects at once.
    if (std::exchange(mCheckDeviceId, false) && guestInUse) {
        mPopupLoginFacebook->centerOnScreen();
        mPopupLoginFacebook->enqueue(*this);
    } else {
        onPopupAccept();
    }
}

void LoginScreen::onPlay() {
    // Before the request, whose answer may bring the buttons back at once.
    enableButtons(false);
    if (mFreeCoinsText)
        mFreeCoinsText->setVisible(false);
    send(PLATFORM_CONNECT, {{"service", Config::PLATFORM}, {"connect", true}});
}

void LoginScreen::onFacebook() {
    // Set before the request, so that onDeviceId() sees it even if the answer comes during the
    // send.
    mCheckDeviceId = true;
    enableButtons(false);
    send(DEVICE_ID_REQUEST);
}

void LoginScreen::onPopupAccept() {
    send(PLATFORM_CONNECT, {{"service", Platform::FACEBOOK}, {"connect", true}});
}

void LoginScreen::offerChoice() {
    mPlayButton->setVisible(true);
    mFacebookButton->setVisible(true);
    enableButtons(true);
    if (mFreeCoinsText && KeychainImpl::get(connectRewardKey()) != CONNECT_REWARD_TAKEN)
        mFreeCoinsText->setVisible(true);
}

void LoginScreen::enableButtons(bool enabled) {
    mPlayButton->setEnabled(enabled);
    mFacebookButton->setEnabled(enabled);
}

} // namespace vespry
