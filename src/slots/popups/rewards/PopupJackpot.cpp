/*
 * Lays out a jackpot celebration around a number field that outlives the build, so that later
 * amounts can be counted up in it. The skip button is present in any case, the share button just
 * for a player who can share.
 */
#include "slots/popups/rewards/PopupJackpot.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CNumberField.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/profile/Profile.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/common.h"
#include "texts/rules.h"

namespace vespry {

void PopupJackpot::build() {
    constexpr double NO_AMOUNT_YET = -2;
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer composer(RESOURCE_ASSET, CResourceConstants::GROUP_POPUPS);

    setTitle(texts.getText(TextIDs::TID_VESPRY_NF_JACKPOT_POPUP_TITLE));
    addContentElement(fittedPicture(composer, "area_stars"));
    addContentElement(fittedPicture(composer, "icon_cauldron"));
    addContentElement(composer.getTiledSprite("area_bg"));
    mAmountNF = composer.getNumberField("text_jackpot", NO_AMOUNT_YET, SlotsEffectsConstants::NF_SET_LENGTH);
    addContentElement(mAmountNF);

    addFooterButton(SKIN_SKIP, texts.getText(TextIDs::TID_GEN_BUTTON_SKIP));
    if (canShare()) {
        // Told as the popup shows it: by the press a new login may be reading the player anew.
        const PersistenceFacade& persistence = PersistenceFacade::getInstance();
        // Without a profile or a machine the caption gets empty text in that place, and the button
        // is still offered.
        const Profile* player = persistence.getProfile();
        const std::string name = player ? player->getPlayerNameShort() : "";
        const auto machine = persistence.getGame();
        const std::string machineName = machine ? machine->getNameToDisplay() : "";
        // The order is that of the caption's arguments, and the player's name fills the first and
        // the third. The names are captured by value, so they outlast this method.
        addShareButton("jackpot", [name, machineName] { return std::vector{name, machineName, name}; });
    }
    finishBuild();
}

// Needs build() to have run, which creates the field.
void PopupJackpot::setAmount(int amount) {
    mAmountNF->set(amount, true);
}

} // namespace vespry
