/*
 * Wraps a single statistics page in a tabbed popup and ties it to the popup's life: built once,
 * refreshed before the opening animation, released on destruction. The canvas is hidden only while
 * the popup stands fully open.
 */
#include "slots/social/PopupProfile.h"

#include "core/config/Config.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/CTextMng.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/social/PopupProfileTabStats.h"
#include "slots/social/SocialElements.h"
#include "texts/common.h"
#include "texts/social.h"

namespace vespry {

PopupProfile::PopupProfile() : CTabbedPopup(SlotsComponentName::POPUP_PROFILE) {}

void PopupProfile::build() {
    const CTextMng& texts = CTextMng::getInstance();
    setTitle(texts.getText(TextIDs::TID_VESPRY_PROFILE_TITLE));
    addTab(texts.getText(TextIDs::TID_VESPRY_PROFILE_GENERAL_TAB_TITLE));
    if (Config::BROWSER) {
        addCloseButton();
    } else {
        addCloseButton(texts.getText(TextIDs::TID_GEN_BUTTON_BACK), ResourceConstants::FONT_GROBOLD,
                       SocialElements::BACK_FONT_SIZE);
    }

    mTabStats = create<PopupProfileTabStats>();
    mTabStats->build();
    // The index has to match the order of the `addTab` calls; here it is the only tab.
    addContentElementInto(TAB_STATS, mTabStats);

    setButtonsSound(SlotsSoundList::FX_CLICK);
    finishBuild();
    setActiveTab(TAB_STATS);
}

// Runs before the animation, so the popup already opens with current figures.
void PopupProfile::extendedOpenPreAnimation() {
    mTabStats->refreshData();
}

void PopupProfile::extendedOpenPostAnimation() {
    send(CNotificationTask::HIDE_CANVAS);
}

// Brings the canvas back before the closing animation starts, undoing the hiding above.
void PopupProfile::extendedClosePreAnimation() {
    send(CNotificationTask::SHOW_CANVAS);
}

void PopupProfile::extendedDestroy() {
    mTabStats.reset();
    CTabbedPopup::extendedDestroy();
}

} // namespace vespry
