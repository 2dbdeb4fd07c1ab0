/*
 * Shows the countdown to the timed bonus as text and rewrites it when the value changes. The build
 * creates the text field and fills it once; after that extendedUpdate calls updateText, which
 * compares the countdown with the last one shown.
 */
#include "slots/popups/bonus/PopupDailyBonusReminder.h"

#include "base/Numbers.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/profile/ProfilePlayer.h"
#include "texts/common.h"

namespace vespry {

using namespace TextIDs;

PopupDailyBonusReminder::PopupDailyBonusReminder() : GamePopup(SlotsComponentName::POPUP_DAILY_BONUS_REMINDER) {}

void PopupDailyBonusReminder::build() {
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer composer("LayoutDailyBonusReminder", CResourceConstants::GROUP_POPUPS);
    addContentElement(
        fittedPicture(composer, "area_image", "image_collect_reminder", ResourceConstants::GROUP_POPUPS_TEMPORAL));
    mText = composer.getTextField("text_idle", "...");
    addContentElement(mText);
    setTitle(texts.getText(TID_GEN_COLLECT_REMINDER_TITLE));
    addFooterButton(SKIN_SKIP, texts.getText(TID_GEN_BUTTON_OK));
    finishBuild();
    // Comes after the field is created, and replaces the dots if there is a profile.
    updateText();
}

void PopupDailyBonusReminder::updateText() {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    // Without a profile the last value stands in for the countdown, so the test below ends the
    // call and the text stays as it is. The starting value of -1 lets a first countdown of 0 count
    // as a change.
    const double countdown = player ? player->getCollectBonusCompleteCountdownInSeconds() : mLastCountdown;
    if (countdown == mLastCountdown)
        return;
    mLastCountdown = countdown;
    const CTextMng& texts = CTextMng::getInstance();
    if (countdown <= 0)
        texts.setText(mText, TID_GEN_COLLECT_READY_REMINDER_BODY);
    else
        texts.setText(mText, TID_GEN_COLLECT_REMINDER_BODY, CTextMng::convertSecondsToTimeString(toInt64(countdown)));
}

} // namespace vespry
