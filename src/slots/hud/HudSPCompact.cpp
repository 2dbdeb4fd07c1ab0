/*
 * Runs the machine bar through a spin: buttons go off at SPIN_START, coins are counted when the
 * reels run, and SPIN_END shows the result. The buttons return at SPIN_END only when neither free
 * spins nor a bonus follow; otherwise they wait for a later SPIN_END or for MINIGAME_END. A
 * mini-game also fades the whole canvas out and back in.
 */
#include "slots/hud/HudSPCompact.h"

#include "core/builder/CResourceToken.h"
#include "core/component/CComponentName.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/utils/CTextMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/SpinOutcome.h"
#include "texts/common.h"
#include "texts/hud.h"

namespace vespry {

using namespace SlotsNotificationTask;
using SlotsSoundList::FX_CLICK;

namespace {
constexpr double MINIGAME_FADE_SECONDS = 1;
}

HudSPCompact::HudSPCompact() : CoinHud(Place::MACHINE) {
    on(SPIN_START, [this] { enableButtons(false); });
    on(RUN_REELS, [this] { showCoins(true); });
    on(SPIN_END, &HudSPCompact::onSpinEnd);
    on(MINIGAME_START, [this] {
        // The buttons are disabled as well as faded, because alpha alone doesn't stop a click
        // handler.
        enableButtons(false);
        fadeTo(0);
    });
    on(MINIGAME_END, [this] {
        showCoins(true);
        enableButtons(true);
        fadeTo(1);
    });
}

TokenList HudSPCompact::getTokenList() {
    TokenList steps;
    steps.add<CResourceToken>().then([this] {
        buildBar(sizedLayout("HudMachineCompact"));
        addSprite("area_label$coins");
        addSprite("area_label$powerup");
    });
    steps.add().then([this] { buildButtons(); });
    steps.add().then([this] { buildIcons(); });
    // Experience and counters read the player, so the profile has to be ready first.
    steps.add().after(CComponentName::PROFILE_MNG).then([this] { buildExperience(); });
    steps.add().then([this] { buildCounters(); });
    steps.add().then([this] { buildShop(); });
    return steps;
}

void HudSPCompact::buildButtons() {
    const CTextMng& texts = CTextMng::getInstance();
    mBackButton = addButton(
        "btn_back", [this] { returnToLobby(); }, FX_CLICK, "text_btn_back",
        texts.getText(TextIDs::TID_GEN_LOBBY_BUTTON));
    mShopButton = addButton(
        "btn_shop", [this] { openShop(ShopTab::COINS); }, FX_CLICK, "text_btn_shop",
        texts.getText(TextIDs::TID_VESPRY_HUD_SHOP_BUTTON));
}

void HudSPCompact::enableButtons(bool enabled) {
    mBackButton->setEnabled(enabled);
    mShopButton->setEnabled(enabled);
}

void HudSPCompact::fadeTo(double alpha) {
    AnimationClock& clock = Engine::current().clock();
    // A mini-game that ends within the second of the fade would otherwise leave two tweens pulling
    // the alpha towards 0 and 1 at once.
    clock.removeTweens(*mCanvas);
    clock.tween(mCanvas, MINIGAME_FADE_SECONDS).fadeTo(alpha);
}

void HudSPCompact::onSpinEnd(const CNotificationData& data) {
    showLevel();
    showCoins(true);
    const auto spin = data["spin"].as<SpinOutcome>();
    // With two free spins left the buttons stay off, and so they do after a bonus spin. Data
    // without a spin outcome counts as no bonus, so it can't leave the bar disabled by itself.
    if (!hasFreeSpins() && !(spin && spin->isBonus))
        enableButtons(true);
}

} // namespace vespry
