/*
 * Gives the popups of the bonus games their shared parts: texts by machine, footer buttons with a
 * click sound, and a closing build step. An heir adds its own content first and calls
 * `finishWithCharacters` last.
 */
#include "slots/minigames/PopupMG.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/utils/CTextMng.h"
#include "engine/display/Image.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/minigames/MGUtils.h"
#include "slots/popups/FooterButton.h"

namespace vespry {

PopupMG::PopupMG(std::string_view popupName, std::string machineName, std::string skin)
    : CPopup(LAYOUT_MEDIUM, popupName, AUTO_CENTER_NONE), mSkin(std::move(skin)), mMachineName(std::move(machineName)) {
    setName(std::string(popupName));
}

std::string PopupMG::machineText(std::string_view ending) const {
    return MGUtils::machineText(mMachineName, ending);
}

void PopupMG::addFooterButton(const std::string& name, const std::string& asset, int labelId, ButtonAction action) {
    const auto button = createFooterButton(asset);
    addButton(button, CTextMng::getInstance().getText(labelId), std::move(action), SlotsSoundList::FX_CLICK);
    button->setName(name);
}

// The characters are added after `finishBuild`, so they lie above what the popup already holds.
// The flag picks the pictures: the left place gets "character_left_ending" when cheering and
// "character_left_intro" otherwise.
void PopupMG::finishWithCharacters(bool cheering) {
    setTitle(machineText("_MINIGAME_POPUP_TITLE"));
    finishBuild();

    CLayoutComposer composer("LayoutMinigameCharacters", mSkin);
    for (const std::string place : {"character_left", "character_right"})
        addChild(composer.getImageWithoutPooling(place, place + (cheering ? "_ending" : "_intro")));
}

} // namespace vespry
