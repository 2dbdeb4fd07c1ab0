/*
 * Draws the lobby's bonus pot, its amount and its button from the player's bonus countdown. The
 * token steps load the layout and then compose the widgets; while the component is active, the
 * animation clock calls updatePotMC through advanceTime. mCurrentAmount remembers what was last
 * drawn, so the pot, the amount and the button skin are redone only on a change or when forced,
 * while the button's text and enabled state are set on each call.
 */
#include "slots/lobby/CollectBonusUI.h"

#include "base/Numbers.h"
#include "core/builder/CResourceToken.h"
#include "core/component/CComponentName.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/FrameClip.h"
#include "engine/text/TextField.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/UIConstants.h"
#include "slots/lobby/LobbyShared.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "texts/lobby.h"

namespace vespry {

using namespace SlotsNotificationTask;
using CResourceConstants::GROUP_POPUPS;
using ResourceConstants::GROUP_HUD;

CollectBonusUI::CollectBonusUI() : CDrawable(SlotsComponentName::COLLECT_BONUS_UI) {
    on(ACTION_LOCK_UI, [this](const CNotificationData& data) { Lobby::setChildrenTouchable(*mCanvas, data, false); });
    on(ACTION_UNLOCK_UI, [this](const CNotificationData& data) { Lobby::setChildrenTouchable(*mCanvas, data, true); });
}

void CollectBonusUI::extendedInit() {
    CDrawable::extendedInit();
    mLayer = CLayerMng::LAYER_HUD;
    mLayerAlign = CLayerMng::BOTTOM_CENTER;
}

TokenList CollectBonusUI::getTokenList() {
    TokenList steps;
    // The layout step waits for the profile and the next one for the texts, because compose ends
    // with a refresh that reads both.
    steps.add<CResourceToken>().after(CComponentName::PROFILE_MNG).then([this] {
        mComposer = std::make_unique<CLayoutComposer>(Config::BROWSER ? "FriendsBar" : "Lobby", GROUP_HUD);
    });
    steps.add().after(CComponentName::TEXT_MNG).then([this] { compose(); });
    return steps;
}

void CollectBonusUI::compose() {
    mCanvas = create<Sprite>();
    mCanvas->setName(getName());
    if (Config::BROWSER)
        mCanvas->setY(Config::MASTER_HEIGHT);

    mPotMC = mCanvas->addChild(create<FrameClip>(mResourcesMng->getTextureList(RESOURCE_POT_PREFIX, GROUP_HUD)));
    mPotMC->setName(UIConstants::LOBBY_CAULDRON_COLLECT);
    mPotMC->setTouchable(false);
    mComposer->applyTransformationsByName(*mPotMC, "pot");
    mCollectTf = addTextField("text_collect_amount", " ");

    const auto collect = [this] { send(LOBBY_SHOW_DAILY_POPUP); };
    mCollectBtn = addButton("btn_common", collect, "", "text_btn_collect_bonus", {}, "btn_common", GROUP_POPUPS);
    // Outside the browser both states use the same texture, so the skin does not change there when
    // the bonus becomes ready.
    mCollectBtnEmptyState = mResourcesMng->getTexture(Config::BROWSER ? "btn_middle" : "btn_common", GROUP_POPUPS);
    mCollectBtnFullState = mResourcesMng->getTexture(Config::BROWSER ? "btn_middle_ready" : "btn_common", GROUP_POPUPS);

    CUIMng::getInstance().registerElement(mCollectBtn);
    CUIMng::getInstance().registerElement(mPotMC);
    // On the first build mCurrentAmount is empty, and an empty optional differs from any number,
    // so even an amount of 0 gets drawn without force.
    updatePotMC(false);
}

void CollectBonusUI::extendedBegin() {
    CDrawable::extendedBegin();
    // Forced because mCurrentAmount survives extendedUnbuild: after a rebuild with an unchanged
    // amount, the refresh in compose would skip the new widgets.
    updatePotMC(true);
    Engine::current().clock().add(*this);
}

void CollectBonusUI::extendedEnd() {
    Engine::current().clock().remove(*this);
    CDrawable::extendedEnd();
}

void CollectBonusUI::extendedUnbuild() {
    // Taken off the clock again here, before the widgets go, since advanceTime would otherwise
    // dereference null pointers.
    Engine::current().clock().remove(*this);
    releaseCanvas();
    mPotMC = nullptr;
    mCollectTf = nullptr;
    mCollectBtn = nullptr;
    mCollectBtnEmptyState = mCollectBtnFullState = nullptr;
}

void CollectBonusUI::updatePotMC(bool force) {
    const ProfilePlayer& player = Lobby::player();
    const double secondsLeft = player.getCollectBonusCompleteCountdownInSeconds();
    const bool ready = secondsLeft <= 0;
    // While the countdown runs the amount is 0, so this one number serves as the key for the whole
    // look. With 90 seconds left it is 0, the pot shows its first frame and the label is blank; at
    // 0 seconds and a bonus of 500 it becomes 500, which differs, so the last frame and "500"
    // appear.
    const double amount = ready ? player.getCollectBonusMaxAmount() : 0;

    if (force || amount != mCurrentAmount) {
        mPotMC->setCurrentFrame(ready ? mPotMC->numFrames() - 1 : 0);
        mCollectTf->setText(ready ? PKStringUtils::numberFormat(amount) : " ");
        // A button that has the right skin already keeps its pressed and disabled looks.
        if (const TexturePtr& skin = ready ? mCollectBtnFullState : mCollectBtnEmptyState;
            skin != mCollectBtn->upState())
            mCollectBtn->setAllTextures(skin);
    }
    mCurrentAmount = amount;

    // Outside the change test, because the countdown text has to move on while the amount stays 0.
    mCollectBtn->setEnabled(ready);
    mCollectBtn->setText(ready ? CTextMng::getInstance().getText(TextIDs::TID_VESPRY_LOBBY_COLLECT_BUTTON)
                               : CTextMng::convertSecondsToTimeString(toInt64(secondsLeft)));
}

} // namespace vespry
