/*
 * Builds the popups that concern the whole game through the factories and queues them on the flow.
 * showForcedLogout() opens a connection popup at once or leaves the request in mWaitingLogout,
 * from where update() opens it when the popup art is loaded. The button of the out-of-sync popup
 * leads to onReload(), and dismissForcedLogout() clears up after the new login. openPopup()
 * accepts null, so an empty factory simply shows nothing. A lost connection goes around all this
 * and uses an alert of the platform.
 */
#include "slots/flow/FlowPopups.h"

#include "core/config/Config.h"
#include "core/net/platform/Platform.h"
#include "core/net/router/Network.h"
#include "core/popup/CPopup.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "platform/Runtime.h"
#include "slots/flow/Factories.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/common.h"
#include "texts/flow.h"

#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using namespace TextIDs;

namespace {

// Puts the message center in front of the arguments, as the popup factories expect, and turns an
// empty factory into a null popup. Callers that touch the popup before openPopup() must check for
// null.
template <class Factory, class... Arguments>
std::shared_ptr<CPopup> make(const Factory& factory, const SlotsFlow& flow, const Arguments&... arguments) {
    return factory ? factory(flow.messageCenter(), arguments...) : nullptr;
}

std::string text(int id) {
    return CTextMng::getInstance().getText(id);
}

// The parameter is there only to fit `onAccept`; the popup is not closed here. The Android address
// is used as it is, while the Apple one is the page, chosen by USE_BETABLE, followed by the app
// id.
void openStorePage(CPopup&) {
    const std::string applePage = Config::USE_BETABLE ? Config::STORE_URL_APPLE_BETABLE : Config::STORE_URL_APPLE;
    Runtime::current().openAddress(Config::PLATFORM == Platform::ANDROID ? Config::STORE_URL_ANDROID
                                                                         : applePage + Config::APP_ID_APPLE);
}

bool popupArtLoaded() {
    return CResourceMng::getInstance().isGroupLoaded(CResourceConstants::GROUP_POPUPS);
}

} // namespace

void FlowPopups::showForcedLogout(const CNotificationData& logout) {
    if (!logout.has("text"))
        return;
    // A popup that is closing or closed is still held, and would make the test below take it for
    // one on show. Releasing it lets a new logout open a new popup.
    if (mPopupOoS && mPopupOoS->getState() >= CPopup::STATE_CLOSING) {
        mPopupOoS->destroy();
        mPopupOoS.reset();
    }
    const ForcedLogout asked{.update = logout["type"].toInt() == Network::ERROR_VERSION,
                             .title = logout["title"].toText(),
                             .text = logout["text"].toText()};
    // An update always gets through. An out-of-sync request is dropped while another popup is held
    // or waiting: of two such logouts in a row, the second opens nothing and only hides the locks.
    if (asked.update || (!mPopupOoS && !mWaitingLogout)) {
        if (popupArtLoaded())
            showConnectionPopup(asked);
        else
            mWaitingLogout = asked;
    }
    // The lock lies above the popups and would swallow their touches: that of an earlier Reload, and any other, since
    // with the session lost no request behind it is answered.
    ScreenLockHolder::hide(mFlow, ScreenLockHolder::EVERY);
}

void FlowPopups::update() {
    // The exchange empties mWaitingLogout before the popup is built, so the request is shown once
    // and not again on the next frame.
    if (mWaitingLogout && popupArtLoaded())
        showConnectionPopup(*std::exchange(mWaitingLogout, std::nullopt));
}

void FlowPopups::showConnectionPopup(const ForcedLogout& logout) {
    if (logout.update)
        showUpdate(logout.title, logout.text);
    else
        showOutOfSync(logout.text);
}

// The title sent with the logout wins, and the translated one stands in when it is empty.
// showOutOfSync() takes no title from the logout at all.
void FlowPopups::showUpdate(const std::string& title, const std::string& body) {
    mPopupOoS = createWarning(title.empty() ? text(TID_GEN_CLIENT_UPDATE_POPUP_TITLE_MOBILE) : title,
                              {.text = body,
                               .icon = "icon_update",
                               .buttonLabel = text(TID_GEN_CLIENT_UPDATE_POPUP_BUTTON_MOBILE),
                               .onAccept = openStorePage});
    openPopup(mPopupOoS, true);
}

void FlowPopups::showOutOfSync(const std::string& body) {
    // The callback is kept by the popup and captures `this`, so it is tied to the lifetime of the
    // flow.
    mPopupOoS = createWarning(text(TID_GEN_OUT_OF_SYNC_POPUP_TITLE),
                              {.text = body,
                               .icon = "icon_warning",
                               .buttonLabel = text(TID_GEN_BUTTON_RELOAD),
                               .onAccept = mFlow.lifetime().guard([this](CPopup& popup) { onReload(popup); })});
    if (mPopupOoS) {
        mPopupOoS->setName(SlotsComponentName::POPUP_OUT_OF_SYNC);
        mPopupOoS->setCloseEffect(CPopup::CLOSE_EFFECT_NONE);
    }
    openPopup(mPopupOoS, true);
}

// In the browser a refresh is requested and nothing else is prepared. Elsewhere the rules are
// marked dirty first; then the game logs in again, or, without a server, goes straight to the
// lobby.
void FlowPopups::onReload(CPopup& popup) {
    popup.onClose();
    if (Config::BROWSER) {
        mFlow.send(BROWSER_REFRESH);
        mFlow.unpause();
        return;
    }
    mFlow.markRulesDirty();
    if (Config::COMMUNICATION_WITH_SERVER) {
        // Shown before the login is sent, so that the answer finds it there. dismissForcedLogout()
        // takes it away on success, and showForcedLogout() does when another logout with a text
        // comes instead.
        ScreenLockHolder::show(mFlow, ScreenLockHolder::RELOAD);
        mFlow.send(SERVER_LOG_IN_RETRY);
    } else {
        mFlow.send(FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
    }
}

void FlowPopups::dismissForcedLogout() {
    // An ordinary login, with no popup held and none waiting, ends here and leaves locks and pause
    // alone. When no popup is held, this test also drops a waiting request, so that update() does
    // not open it after the player is back.
    if (!mPopupOoS && !std::exchange(mWaitingLogout, std::nullopt))
        return;
    ScreenLockHolder::hide(mFlow, ScreenLockHolder::RELOAD);
    mFlow.unpause();
    // As a rule its button has closed it already, and closing again would leave it half closed for good.
    if (mPopupOoS && mPopupOoS->getState() < CPopup::STATE_CLOSING)
        mPopupOoS->onClose();
}

void FlowPopups::showMergeAccounts(const Value& accounts) {
    openPopup(make(Factories::getInstance().mergeAccountsPopup, mFlow, accounts), true);
}

void FlowPopups::showLevelUp() {
    openPopup(make(Factories::getInstance().levelUpPopup, mFlow), false);
}

void FlowPopups::showMachineUnlocked() {
    openPopup(make(Factories::getInstance().machineUnlockedPopup, mFlow), false);
}

// Does nothing outside the browser. An invitation caused by idleness is queued with `stack` set,
// like the idle popup itself; one that the player asks for is not.
void FlowPopups::showInviteFriends(bool inactivityMode) {
    if (Config::BROWSER)
        openPopup(make(Factories::getInstance().inviteFriendsPopup, mFlow, inactivityMode), inactivityMode);
}

// Stays silent on a betable machine, without a player and until the tutorial is complete. If there
// are profiles of TYPE_NON_PLAYER, it asks for the invitation popup by message instead of showing
// its own.
void FlowPopups::showIdle() {
    const PersistenceFacade& persistence = PersistenceFacade::getInstance();
    const auto machine = persistence.getGame();
    const ProfilePlayer* player = persistence.getProfilePlayer();
    if ((machine && machine->isBetable()) || !player || !player->mTutorialComplete)
        return;
    if (persistence.getProfilesCount(Profile::TYPE_NON_PLAYER) > 0) {
        mFlow.send(ACTION_OPEN_POPUP_INVITE_FRIENDS, {{"inactivityMode", true}});
        return;
    }
    // A lock that came over the last one lifted its pause and left it open: the player is asked once, and the game
    // waits under that one again.
    if (const auto asked = mIdlePopup.lock(); asked && asked->getState() != CPopup::STATE_CLOSED) {
        // A popup that is still queued needs no pause here, since its `onOpened` will pause the
        // game when it appears.
        if (asked->isOpen())
            mFlow.pause();
        return;
    }

    const auto openPowerupShop = [this](CPopup& popup) {
        mFlow.send(OPEN_SHOP, {{"tab", ShopTab::POWERUPS}});
        popup.onClose();
    };
    const Lifetime& flow = mFlow.lifetime();
    // The pause is bound to the popup being open, not to its being queued: `onOpened` starts it
    // and `onClosed` lifts it, so the game runs on while the popup waits its turn.
    const auto popup =
        createWarning(text(TID_GEN_IDLE_POPUP_TITLE), {.text = text(TID_GEN_IDLE_POPUP_BODY),
                                                       .icon = "icon_max_powerups",
                                                       .buttonLabel = text(TID_GEN_BUTTON_LETS_GO),
                                                       .onAccept = flow.guard(openPowerupShop),
                                                       .onOpened = flow.guard([this] { mFlow.pause(); }),
                                                       .onClosed = flow.guard([this] { mFlow.unpause(); })});
    if (popup) {
        popup->addCloseButton();
        popup->setOpenEffect(CPopup::OPEN_EFFECT_NONE);
    }
    // Held weakly, so this does not keep a finished popup alive. If the factory gave none, the
    // pointer is empty and the next idle call tries again.
    mIdlePopup = popup;
    openPopup(popup, true);
}

void FlowPopups::showLostConnection() {
    // These texts serve when the connection fails before the language is built; looking up text
    // ids has to wait until then.
    Alert alert{"Connection error",
                "** You are not connected to the internet. Please be sure to turn off airplane mode to play Slots! **"};
    if (CTextMng::getInstance().langIsBuilt()) {
        alert.title = text(TID_VESPRY_LOST_CONNECTION_POPUP_TITLE);
        alert.message = text(TID_VESPRY_LOST_CONNECTION_POPUP_BODY);
    }
    // The method is static and has no object whose lifetime could bound the alert, hence the one
    // that never ends.
    Runtime::current().showAlert(Lifetime::forever(), alert);
}

// The title is set here because WarningContent has no field for it. Returns null when the factory
// is empty, and callers pass that on to openPopup().
std::shared_ptr<CPopup> FlowPopups::createWarning(const std::string& title, const WarningContent& content) const {
    auto popup = make(Factories::getInstance().warningPopup, mFlow, content);
    if (popup)
        popup->setTitle(title);
    return popup;
}

void FlowPopups::openPopup(const std::shared_ptr<CPopup>& popup, bool stack) {
    if (!popup)
        return;
    popup->centerOnScreen();
    popup->enqueue(mFlow, stack);
}

} // namespace vespry
