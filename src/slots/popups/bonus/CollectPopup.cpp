/*
 * Builds the common frame of the bonus popups and turns a press of the collect button into a
 * request for the payout. A derived build calls composeIntroduction first and finishWithTotal
 * last, with its own content in between; showTotal may run only after that, since finishWithTotal
 * creates the text it writes to. The press sets a flag and closes the popup, and the hook that
 * runs after the closing animation reads the flag and sends the amounts. No amount is stored on
 * the way, so what is sent is worked out at the close.
 */
#include "slots/popups/bonus/CollectPopup.h"

#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/notification/CNotificationDataFactory.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/UIConstants.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "texts/lobby.h"
#include "texts/popups.h"

namespace vespry {

using namespace SlotsNotificationTask;
using namespace TextIDs;

CollectPopup::CollectPopup(std::string_view name)
    : GamePopup(name, Config::BROWSER ? LAYOUT_BASIC : LAYOUT_FULLSCREEN, AUTO_CENTER_NONE) {}

// Needs a player profile, as the pointer is used unchecked. Code that may run after a login has
// dropped the profile has to test for it first.
double CollectPopup::secondsLeft() {
    return PersistenceFacade::getInstance().getProfilePlayer()->getCollectBonusCompleteCountdownInSeconds();
}

// While the countdown runs everything stays at zero. Once it is over only `coins` is filled here;
// an override starts from this result and adds its own shares.
CollectPopup::Amounts CollectPopup::amounts() const {
    Amounts result;
    if (secondsLeft() <= 0)
        result.coins = PersistenceFacade::getInstance().getProfilePlayer()->getCollectBonusMaxAmount();
    return result;
}

void CollectPopup::composeIntroduction(CLayoutComposer& composer, std::string_view body) {
    addContentElement(composer.getTiledSprite("area_bg"));
    addContentElement(
        composer.getTextField("text_info_title", CTextMng::getInstance().getText(TID_VESPRY_WELCOME_TITLE2)));
    addContentElement(composer.getTextField("text_info", body));
}

void CollectPopup::finishWithTotal(CLayoutComposer& composer) {
    const CTextMng& texts = CTextMng::getInstance();
    addFooterButton(SKIN_ACCEPT, texts.getText(TID_VESPRY_LOBBY_COLLECT_BUTTON), [this] { onCollect(); });
    finishBuild();
    setTitle(texts.getText(TID_VESPRY_WELCOME_TITLE));

    // Outside the body, so that the character may reach beyond it.
    const auto decoration = addChild(create<Sprite>());
    // The decoration is added after the body and may cover the button, so it must let touches
    // through.
    decoration->setTouchable(false);
    // The pictures come from the same layout as the body's elements, so their places only fit if
    // the sprite starts where the body does.
    decoration->setPosition(mDataContainer->position());
    decoration->addChild(fittedPicture(composer, "area_stars"));
    decoration->addChild(fittedPicture(composer, "character_left_ending", {}, ResourceConstants::GROUP_LOBBY_POPUPS));
    decoration->addChild(fittedPicture(composer, "icon_cauldron"));
    decoration->addChild(fittedPicture(composer, "icon_coins$3", {}, ResourceConstants::GROUP_HUD));
    // Reads "0" until the first showTotal.
    mTotalText = decoration->addChild(composer.getTextField("text_value$3", "0"));
}

void CollectPopup::showTotal(const Amounts& amounts) {
    mTotalText->setText(PKStringUtils::numberFormat(amounts.total()));
}

void CollectPopup::onCollect() {
    using namespace UIConstants;
    // Set before onClose, because the hook that runs at the end of the close pays out only if it
    // finds the flag.
    mHasCollected = true;
    onClose();

    const CUIMng& elements = CUIMng::getInstance();
    // The coins fly only if there is something to collect and both ends of the flight are
    // registered. Leaving here skips the effect alone; the payout does not depend on it.
    if (amounts().total() <= 0 || !elements.isElementRegistered(LOBBY_CAULDRON_COLLECT) ||
        !elements.isElementRegistered(HUD_COINS_BALANCE))
        return;
    const auto flight = pooled<EffectNotificationData>();
    flight->type = SlotsEffectsList::PS_WINNER;
    flight->particleAsset = ResourceConstants::IMAGE_ICON_COINS;
    flight->particleAssetGroup = ResourceConstants::GROUP_HUD;
    flight->beginPosition = elements.getObjectGlobalPosition(LOBBY_CAULDRON_COLLECT);
    flight->endPosition = elements.getObjectGlobalPosition(HUD_COINS_BALANCE);
    send(EFFECT_PARTICLE_SYSTEM, flight);
}

void CollectPopup::extendedClosePostAnimation() {
    GamePopup::extendedClosePostAnimation();
    // A new login drops the profile before it takes the lobby and its popups down.
    if (!mHasCollected || !PersistenceFacade::getInstance().getProfilePlayer())
        return;
    const Amounts collected = amounts();
    // Opened a second time while the bonus counts down again: a collect of nothing would only start the wait anew.
    if (collected.total() <= 0)
        return;
    // `friends` is a head count and not part of the sum: 500 coins, 100 like coins and 60 friends'
    // coins give a collectedAmount of 660, however many friends there are.
    send(PROFILE_COLLECT_BONUS_COLLECT, {{"friends", collected.friends},
                                         {"coins", collected.coins},
                                         {"likeCoins", collected.likeCoins},
                                         {"friendsCoins", collected.friendsCoins},
                                         {"collectedAmount", collected.total()}});
    send(UPDATE_HUD, {{"useAnimations", true}});
}

} // namespace vespry
