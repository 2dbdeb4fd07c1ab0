/*
 * Announces the unlocked machine with its logo and name, and offers three ways out. Close and skip
 * just close the popup. The accepting button also sets a flag, and the hook that runs after the
 * closing animation reads it and asks the flow to go to the machine.
 */
#include "slots/popups/rewards/PopupMachineUnlocked.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/common.h"

namespace vespry {

PopupMachineUnlocked::PopupMachineUnlocked() : RewardPopup(SlotsComponentName::POPUP_LEAGUE_UNLOCKED) {}

void PopupMachineUnlocked::build() {
    using namespace TextIDs;
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer composer("PopupLeagueUnlocked", CResourceConstants::GROUP_POPUPS);
    // Kept in a member because it is needed again after closing, when the lobby's selection may
    // have moved on.
    mUnlockedMachineDef = PersistenceFacade::getInstance().getProfilePlayer()->getLobbySelectedMachine();

    addContentElement(fittedPicture(composer, "area_stars"));
    addContentElement(fittedPicture(composer, "icon_new_machine"));
    const auto logo = fittedPicture(composer, "area_league", "logo_" + mUnlockedMachineDef->getAssetsGroup(),
                                    ResourceConstants::GROUP_COMMON);
    // Stands the logo on the bottom edge of its area, whatever its fitted height: with the bottom
    // at 200 and a height of 60, y becomes 140.
    logo->setY(composer.getArea("area_league").rectangle().bottom() - logo->height());
    addContentElement(logo);
    const std::string machineName = SlotsStringUtils::getText(mUnlockedMachineDef->getName());
    addContentElement(
        composer.getTextField("text_info", texts.getText(TID_GEN_UNLOCKED_MACHINE_POPUP_BODY, machineName)));

    setTitle(texts.getText(TID_GEN_UNLOCKED_MACHINE_POPUP_TITLE));
    addCloseButton();
    addFooterButton(SKIN_SKIP, texts.getText(TID_GEN_BUTTON_SKIP));
    addFooterButton(SKIN_ACCEPT, texts.getText(TID_GEN_BUTTON_GO_FOR_IT), [this] {
        // Set before the closing starts, since the hook at its end decides by this flag.
        mGoToLobbyAfterCloseFX = true;
        closeAtOnce();
    });
    finishBuild();
}

// The base class finishes its own closing first, so the change of machine is not requested while
// the popup is still being wound up.
void PopupMachineUnlocked::extendedClosePostAnimation() {
    RewardPopup::extendedClosePostAnimation();
    if (mGoToLobbyAfterCloseFX)
        send(SlotsNotificationTask::FLOW_GO_TO_MACHINE, {{"sku", mUnlockedMachineDef->getSku()}});
}

} // namespace vespry
