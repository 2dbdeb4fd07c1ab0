/*
 * Builds the notice from a machine's sku and a jackpot amount, both fixed at construction.
 * Accepting sends the player to that machine and closes the popup.
 */
#include "slots/popups/notices/PopupHotJackpot.h"

#include "core/definitions/CRulesFacade.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/text/TextField.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/common.h"
#include "texts/popups.h"

namespace vespry {

PopupHotJackpot::PopupHotJackpot(std::string machineSku, double jackpotAmount)
    : GamePopup(SlotsComponentName::POPUP_HOT_JACKPOT),
      mMachineSku(std::move(machineSku)),
      mJackpotAmount(jackpotAmount) {}

void PopupHotJackpot::build() {
    using namespace TextIDs;
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer composer(RESOURCE_ASSET, CResourceConstants::GROUP_POPUPS);
    // The sku may match no definition, so each use below checks the result. The popup is then
    // built without a logo and names the machine by its sku.
    const auto machine = findDef<MachineDefinition>(mMachineSku);

    setTitle(texts.getText(TID_VESPRY_LOBBY_HOT_JACKPOT_TITLE));
    addCloseButton();
    addContentElement(fittedPicture(composer, "area_flames"));
    if (machine) {
        addContentElement(
            fittedPicture(composer, "area_logo", "logo_" + machine->getAssetsGroup(), ResourceConstants::GROUP_COMMON));
    }
    addContentElement(fittedPicture(composer, "icon_jackpot", "icon_thermometer"));
    addContentElement(
        composer.getTextField("text_idle", texts.getText(TID_VESPRY_LOBBY_HOT_JACKPOT_BODY,
                                                         machine ? machine->getNameToDisplay() : mMachineSku,
                                                         PKStringUtils::numberFormat(mJackpotAmount))));
    // The handler reads the sku from the popup and not from the definition, so it sends the same
    // message whether or not the machine was found. The message goes out first, while the popup is
    // still open.
    addFooterButton(SKIN_ACCEPT, texts.getText(TID_GEN_BUTTON_ALLRIGHT), [this] {
        send(SlotsNotificationTask::FLOW_GO_TO_MACHINE, {{"sku", mMachineSku}});
        closeAtOnce();
    });
    finishBuild();
}

} // namespace vespry
