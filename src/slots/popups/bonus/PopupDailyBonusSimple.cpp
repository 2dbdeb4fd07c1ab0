/*
 * Puts the introduction and the total of the base class together with nothing in between; the
 * total reads "0" until the hook before the opening animation shows the amount.
 */
#include "slots/popups/bonus/PopupDailyBonusSimple.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "slots/flow/SlotsComponentName.h"
#include "texts/popups.h"

namespace vespry {

PopupDailyBonusSimple::PopupDailyBonusSimple() : CollectPopup(SlotsComponentName::POPUP_DAILY_BONUS_SIMPLE) {}

void PopupDailyBonusSimple::build() {
    CLayoutComposer composer("LayoutDailyBonusSimple", CResourceConstants::GROUP_POPUPS);
    composeIntroduction(composer, CTextMng::getInstance().getText(TextIDs::TID_VESPRY_WELCOME_BODY_NO_FRIENDS));
    finishWithTotal(composer);
}

} // namespace vespry
