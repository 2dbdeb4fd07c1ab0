/*
 * Puts three pages into a tabbed popup and drives them, since they get their updates from here.
 * Friends and gifts are rebuilt when their timestamp lags behind the friends' data, while the
 * inbox is asked on every update whether it wants to send a request. The pages are shown only
 * between the end of the opening animation and the start of the closing one. `build` must come
 * before the other methods, which use the pages without a check.
 */
#include "slots/social/PopupSocial.h"

#include "core/display/widgets/CScrollableContainer.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/CTextMng.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/social/PopupSocialTabFriends.h"
#include "slots/social/PopupSocialTabGifts.h"
#include "slots/social/PopupSocialTabInbox.h"
#include "slots/social/SocialElements.h"
#include "texts/common.h"
#include "texts/social.h"

namespace vespry {

PopupSocial::PopupSocial() : CTabbedPopup(SlotsComponentName::POPUP_SOCIAL, AUTO_CENTER_HORIZONTAL) {}

void PopupSocial::build() {
    const CTextMng& texts = CTextMng::getInstance();
    setTitle(texts.getText(TextIDs::TID_GEN_SOCIAL_TITLE));
    // The order of these three calls sets the tab indices and must agree with the `POPUP_`
    // constants used below.
    addTab(texts.getText(TextIDs::TID_VESPRY_PROFILE_GENERAL_FRIENDS_TITLE));
    addTab(texts.getText(TextIDs::TID_GEN_GIFT_TITLE));
    addTab(texts.getText(TextIDs::TID_GEN_INBOX_TITLE));
    addCloseButton(texts.getText(TextIDs::TID_GEN_BUTTON_BACK), ResourceConstants::FONT_GROBOLD,
                   SocialElements::BACK_FONT_SIZE);

    mFriendsTab = create<PopupSocialTabFriends>();
    mFriendsTab->build();
    addContentElementInto(POPUP_FRIENDS, mFriendsTab);

    mGiftsTab = create<PopupSocialTabGifts>();
    mGiftsTab->build();
    addContentElementInto(POPUP_GIFTS, mGiftsTab);

    mInboxTab = create<PopupSocialTabInbox>(getBodyWidth(), getBodyHeight());
    mInboxTab->build();
    addContentElementInto(POPUP_INBOX, mInboxTab);

    setButtonsSound(SlotsSoundList::FX_CLICK);
    finishBuild();
}

// Checks both pages whichever tab was chosen, so neither is left behind when the player switches
// again.
void PopupSocial::setActiveTab(int index, bool animate) {
    CTabbedPopup::setActiveTab(index, animate);
    mFriendsTab->refreshIfStale();
    mGiftsTab->refreshIfStale();
}

void PopupSocial::notify(Task task, CNotificationData* data) {
    CTabbedPopup::notify(task, data);
    // The stamp of the friends moves on only after this task, so the tab does not know yet that it is stale.
    if (task == SlotsNotificationTask::BUILD_FRIENDS_BAR)
        mFriendsTab->buildGraphics();
}

void PopupSocial::extendedOpenPreAnimation() {
    mFriendsTab->refreshIfStale();
}

void PopupSocial::extendedOpenPostAnimation() {
    // The pages appear before the canvas is hidden; closing hides them first and then brings the
    // canvas back.
    showContents(true);
    send(CNotificationTask::HIDE_CANVAS);
}

void PopupSocial::extendedUpdate(int dt) {
    CTabbedPopup::extendedUpdate(dt);
    if (mInboxTab->shouldRequest())
        mInboxTab->request();
    // Both lists are moved on whichever tab is active, so a scroll or glide does not freeze when
    // the player changes tabs.
    mFriendsTab->getScrollableContainer().update(dt);
    mInboxTab->getScrollableContainer().update(dt);
}

void PopupSocial::extendedClosePreAnimation() {
    showContents(false);
    send(CNotificationTask::SHOW_CANVAS);
}

// Switches the pages together, independently of which tab is active.
void PopupSocial::showContents(bool visible) {
    mFriendsTab->setVisible(visible);
    mGiftsTab->setVisible(visible);
    mInboxTab->setVisible(visible);
}

} // namespace vespry
