/*
 * Builds a one-button popup that sends the player to the menu state. It shares the layout of the
 * popup for an unlocked machine, so a change to that layout's stars, league area or info text
 * shows in both.
 */
#include "slots/popups/rewards/PopupTutorialMoreMachines.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/text/TextField.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "texts/common.h"
#include "texts/popups.h"

namespace vespry {

void PopupTutorialMoreMachines::build() {
    using namespace CNotificationTask;
    using namespace SlotsNotificationTask;
    using namespace TextIDs;
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer composer("PopupLeagueUnlocked", CResourceConstants::GROUP_POPUPS);

    addContentElement(fittedPicture(composer, "area_stars"));
    addContentElement(fittedPicture(composer, "area_league", "unlocked_machines"));
    addContentElement(composer.getTextField("text_info", texts.getText(TID_VESPRY_TUTORIAL_NEW_MACHINE_POPUP_BODY)));
    setTitle(texts.getText(TID_VESPRY_TUTORIAL_NEW_MACHINE_POPUP_TITLE));
    addFooterButton(SKIN_ACCEPT, texts.getText(TID_GEN_BUTTON_GO_FOR_IT), [this] {
        // The change of state is requested before the popup closes, with no flag or closing hook
        // as in PopupMachineUnlocked.
        send(FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
        closeAtOnce();
    });
    finishBuild();
}

} // namespace vespry
