/*
 * Builds the dialog that introduces a bonus game and handles its two ways out. Start simply closes
 * it, while Skip raises a flag, sends coins flying to the balance and then closes it too. Whoever
 * opened the dialog tells the two apart with `getSkipPressed`, which holds until the next opening
 * clears it.
 */
#include "slots/minigames/PopupMGOpening.h"

#include "core/display/CLayerMng.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/display/widgets/CButtonExtended.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/UIConstants.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "texts/common.h"

namespace vespry {

PopupMGOpening::PopupMGOpening(std::string machineName, std::string skin, MGProgressBuilder buildProgress)
    : PopupMG("PopupMGOpening", std::move(machineName), std::move(skin)), mBuildProgress(std::move(buildProgress)) {}

void PopupMGOpening::onCreate() {
    PopupMG::onCreate();
    // Read once, so that the tip and the Skip button appear together or not at all.
    const bool experienced = PersistenceFacade::getInstance().getProfilePlayer()->mTutorialComplete;
    CLayoutComposer composer("LayoutMinigameOpening", {});

    addContentElement(composer.getTextField("text_info", machineText("_MINIGAME_POPUP_INTRO_BODY")));
    if (experienced)
        addContentElement(composer.getTextField("text_help", machineText("_MINIGAME_POPUP_INTRO_TIP")));
    // An empty builder is allowed and leaves the area blank; calling it unchecked would throw.
    if (mBuildProgress)
        addContentElement(mBuildProgress(composer.getArea("area_progress"), mSkin, false, false));

    if (experienced) {
        addFooterButton("btn_skip", "btn_large_skip", TextIDs::TID_GEN_MINIGAME_SKIP_BUTTON,
                        [this](CButtonExtended& button) { onSkip(button); });
    }
    addFooterButton("btn_start", "btn_large", TextIDs::TID_GEN_MINIGAME_START_BUTTON, [this] { onClose(); });
    finishWithCharacters(false);
}

void PopupMGOpening::onSkip(CButtonExtended& button) {
    // Set before `onClose`, so that code reacting to the closing already sees the answer.
    mSkipPressed = true;

    // The flight needs a target. Without a registered coin balance it is left out, and the dialog
    // still closes as skipped.
    if (const CUIMng& elements = CUIMng::getInstance(); elements.isElementRegistered(UIConstants::HUD_COINS_BALANCE)) {
        const auto flight = pooled<EffectNotificationData>();
        flight->type = SlotsEffectsList::PS_WINNER;
        flight->particleAsset = ResourceConstants::IMAGE_ICON_COINS;
        flight->particleAssetGroup = ResourceConstants::GROUP_HUD;
        flight->layer = CLayerMng::LAYER_OVER_POPUP;
        // The button's own origin in global coordinates, to match the end position, which is
        // global as well.
        flight->beginPosition = button.localToGlobal({});
        flight->endPosition = elements.getObjectGlobalPosition(UIConstants::HUD_COINS_BALANCE);
        send(SlotsNotificationTask::EFFECT_PARTICLE_SYSTEM, flight);
    }
    onClose();
}

} // namespace vespry
