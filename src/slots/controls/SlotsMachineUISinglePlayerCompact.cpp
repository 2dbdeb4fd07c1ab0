/*
 * Runs the controls of a coin machine by answering messages and by overriding steps of the shared
 * interface. The constructor binds the messages, the build methods then create the parts these
 * handlers use, and extendedUnbuild lets the power-up button go. Jackpot messages are handed to
 * the jackpot watch, while spins and bonus games also send tracking events. Bets, money and level
 * are read from Seat whenever they are needed, so nothing of the player is stored here.
 */
#include "slots/controls/SlotsMachineUISinglePlayerCompact.h"

#include "core/builder/ServerCommunicationToken.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/display/widgets/CNumberField.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "slots/controls/FeedbackArea.h"
#include "slots/controls/JackpotWatch.h"
#include "slots/controls/LeverSpinShadow.h"
#include "slots/controls/Seat.h"
#include "slots/controls/powerup/PowerupButton.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/machine/Spin.h"
#include "slots/notification/FeedShares.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/BetDefinitionMng.h"
#include "slots/rules/LevelDefinition.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/PowerupDefinition.h"
#include "slots/rules/PowerupDefinitionMng.h"
#include "texts/common.h"

#include <fmt/core.h>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

constexpr double MINIGAME_FADE_SECONDS = 1;

// Both callers pass the amount without a minus sign; whether it was spent or earned is told by the
// event's name.
Pooled<CTrackingNotificationData> economyEvent(std::string_view name, std::string_view product, double coins) {
    auto event = SlotsNotificationDataFactory::getTrackingNotificationObject();
    event->group = PKMetricsConstants::GROUP_ECONOMY;
    event->event = name;
    event->label = PKMetricsConstants::LABEL_CONFIRMED;
    event->product = product;
    // The cast keeps only the low 32 bits, so an amount of 4294967297 would be sent as 1.
    event->paidCurrencyDelta = static_cast<std::uint32_t>(toInt64(coins));
    return event;
}

} // namespace

SlotsMachineUISinglePlayerCompact::SlotsMachineUISinglePlayerCompact(const std::string& machineSku, std::string name)
    : ISlotsMachineUI(machineSku, MachineDefinition::SINGLE_PLAYER, std::move(name)) {
    using Self = SlotsMachineUISinglePlayerCompact;
    // The jackpot handlers use mJackpot without a check, so these messages may arrive only after
    // buildNumbers has run. A message whose data holds no Spin is ignored.
    on(SPIN_CREATED, [this](const CNotificationData& data) {
        if (const auto spin = data["spin"].as<Spin>())
            mJackpot->onSpinCreated(*spin);
    });
    on(SPIN_END_JACKPOT, &Self::onJackpotWon);
    on(SERVER_JACKPOT_RECEIVED, [this](const CNotificationData& data) { mJackpot->onJackpots(data["data"]); });
    on(MINIGAME_START, &Self::onMinigameStart);
    on(MINIGAME_END, &Self::onMinigameEnd);
    on(POWERUP_USE, &Self::onPowerupUse);
    on(POWERUP_END, [this] { mPowerupFeedbackArea->onComplete(); });
    // A new level can allow a higher bet, so the list of bets is made again.
    on(PROFILE_XP_LEVEL_UP, &Self::setBetDefinitions);
    // After the shared handling, which may have shown the free spins' panel.
    on(SPIN_START, [this] {
        if (mPowerUpButton && mPowerUpButton->getPowerUpReady() && !mFreeSpinsFeedbackArea->isOpen())
            mReminders.onSpinWithPowerupReady();
    });
    // The button may not be built yet or may be gone already; the level is then dropped.
    on(ACTION_SET_POWERUP_LEVEL, [this](const CNotificationData& data) {
        if (mPowerUpButton)
            mPowerUpButton->setPercentage(data["level"].toNumber(0));
    });
    on(ACTION_SPIN_DEMO, &Self::showSpinDemo);
}

// Defined here because the header only declares JackpotWatch, and the unique_ptr needs the whole
// type to delete it.
SlotsMachineUISinglePlayerCompact::~SlotsMachineUISinglePlayerCompact() = default;

void SlotsMachineUISinglePlayerCompact::extendedUpdate(int dt) {
    // The bonus game's handlers clear and set the idle flag, so the watch can tell when the
    // machine is taken up by it.
    mJackpot->update(dt, mIsMachineIdle);
}

void SlotsMachineUISinglePlayerCompact::extendedUnbuild() {
    // The watch is missing if the controls are taken down before buildNumbers. It is destroyed
    // before the shared parts go, since it was given a number field and an icon of these controls.
    if (mJackpot)
        mJackpot->destroy();
    ISlotsMachineUI::extendedUnbuild();
    // With the pointer empty, later calls to lock, enable or set the level pass the button by.
    mPowerUpButton = nullptr;
}

void SlotsMachineUISinglePlayerCompact::buildButtons() {
    addCommonButtons(ResourceConstants::GROUP_COMMON_MACHINE);
}

void SlotsMachineUISinglePlayerCompact::buildTexts() {
    addSprite("area_label$bet", "", ResourceConstants::GROUP_HUD);
    addImage("area_jackpot");
    addCaption("text_jackpot", TextIDs::TID_GEN_JACKPOT_TITLE);
    addCaption("text_coins", TextIDs::TID_GEN_COINS_TITLE);
    addCaption("text_lines", TextIDs::TID_GEN_LINES_TITLE);
    mBetText = addCaption("text_bet", TextIDs::TID_GEN_BET_TITLE);
    mFeedbackText = addCaption("text_feedback", TextIDs::TID_GEN_BUTTON_GOOD_LUCK);
    // The message starts out transparent because it shares its place with the total bet, and shows
    // up with the first spin.
    mFeedbackText->setAlpha(0);
}

void SlotsMachineUISinglePlayerCompact::buildNumbers() {
    addBetFields();
    const auto hotIcon = addImage("icon_jackpot", "machine_hot_jackpot");
    // The field shows 0 until the watch has an amount to put there.
    const auto amount = addNumberField("text_jackpot_value", 0, SlotsEffectsConstants::NF_SET_LENGTH);
    mJackpot = std::make_unique<JackpotWatch>(*this, mMachineDefinitionRef->getSku(), amount, hotIcon);
}

void SlotsMachineUISinglePlayerCompact::buildPowerupButton() {
    mPowerUpButton = create<PowerupButton>(BUTTON_POWERUP, ResourceConstants::GROUP_COMMON_MACHINE, Seat::state(),
                                           rules<PowerupDefinitionMng>());
    mPowerUpButton->setMessageCenter(messageCenter());
    mPowerUpButton->build(Seat::player());
    const Point place = mComposer->getArea(BUTTON_POWERUP).rectangle().topLeft();
    // The area gives the place of the top-left corner, but a position is that of the pivot, so the
    // pivot is added. With an area at x 300 and a pivot at 40 the button is set to 340.
    mPowerUpButton->setPosition(place.x + mPowerUpButton->pivotX(), place.y + mPowerUpButton->pivotY());
    mCanvas->addChild(mPowerUpButton);
    CUIMng::getInstance().registerElement(mPowerUpButton);
}

// The power-up button is created in this class and has its own lock and enable calls, so each
// change to the shared controls is passed on to it here and in the methods below. The checks let
// them run while there is no button.
void SlotsMachineUISinglePlayerCompact::lockUI() {
    ISlotsMachineUI::lockUI();
    if (mPowerUpButton)
        mPowerUpButton->setLocked(true);
}

void SlotsMachineUISinglePlayerCompact::unlockUI() {
    ISlotsMachineUI::unlockUI();
    if (mPowerUpButton)
        mPowerUpButton->setLocked(false);
}

void SlotsMachineUISinglePlayerCompact::setElementLocked(DisplayObject& element, bool locked) {
    // Without a button the pointer is null and matches no element, so the call goes to the shared
    // handling.
    if (&element == mPowerUpButton.get())
        mPowerUpButton->setLocked(locked);
    else
        ISlotsMachineUI::setElementLocked(element, locked);
}

void SlotsMachineUISinglePlayerCompact::disableUI() {
    ISlotsMachineUI::disableUI();
    if (mPowerUpButton)
        mPowerUpButton->disable();
}

void SlotsMachineUISinglePlayerCompact::enableUI() {
    ISlotsMachineUI::enableUI();
    if (mPowerUpButton)
        mPowerUpButton->enable();
}

void SlotsMachineUISinglePlayerCompact::addJackpotStep(TokenList& steps) {
    IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    // The answer goes to the watch, which buildNumbers must have made before this step ends.
    steps.add<ServerCommunicationToken>(connector, SERVER_JACKPOT_REQUEST, "jackpot")
        .then([this](ServerCommunicationToken& token) { mJackpot->start(token.getData()); });
}

// The bets on offer end at the highest one that the player's level allows. It runs again at each
// level-up.
void SlotsMachineUISinglePlayerCompact::setBetDefinitions() {
    Seat::state().betDefs = rules<BetDefinitionMng>().getBetsUpTo(Seat::player().getXPLevelDef()->getMaxBetSku());
}

std::string SlotsMachineUISinglePlayerCompact::defaultBetSku() const {
    return Seat::player().getXPLevelDef()->getDefaultBetSku();
}

double SlotsMachineUISinglePlayerCompact::money() const {
    return Seat::player().getCoins();
}

bool SlotsMachineUISinglePlayerCompact::testBet() {
    return Seat::state().testBet(Seat::player());
}

void SlotsMachineUISinglePlayerCompact::showTotalBet() {
    mBetNF->set(Seat::state().getBet());
}

void SlotsMachineUISinglePlayerCompact::onSpinRequested() {
    const MachinePersistence& state = Seat::state();
    const auto event = economyEvent(PKMetricsConstants::EVENT_SPEND_PC, "play", state.getBet());
    // The detail is "max_bet" or coins and lines, so 5 coins on 20 lines give "5:20".
    event->productDetail = state.lastSpinIsMaxbet ? "max_bet" : fmt::format("{}:{}", state.betCoins, state.betLines);
    send(CNotificationTask::TRACK, event);

    // The message fades in over 0.35 seconds, stays for 1 and fades out over 0.35, so the bet is
    // fully back after 1.7 seconds.
    fadeGoodLuck(true, 0).onComplete(lifetime(), [this] { fadeGoodLuck(false, GOOD_LUCK_MESSAGE_VISIBLE_TIME); });
}

void SlotsMachineUISinglePlayerCompact::onSpinRefused() {
    const auto offer = pooled();
    // Only a hot jackpot gives the offer a text of its own, with the amount in it; otherwise
    // "body" is left unset.
    if (const auto amount = mJackpot->hotAmount()) {
        offer->set("body", CTextMng::getInstance().getText(TextIDs::TID_GEN_OUT_OF_COINS_HOT_POPUP_BODY,
                                                           PKStringUtils::numberFormat(*amount)));
    }
    send(CNotificationTask::PURCHASE_USER_NOT_ENOUGH_COINS, offer);
}

Tween& SlotsMachineUISinglePlayerCompact::fadeGoodLuck(bool shown, double delay) {
    AnimationClock& clock = Engine::current().clock();
    // A spin may come while the last message is still fading. The old tween has to go first, or
    // two of them would pull at the same alpha.
    clock.removeTweens(*mFeedbackText);
    return clock.tween(mFeedbackText, GOOD_LUCK_MESSAGE_SPEED)
        .fadeTo(shown ? 1 : 0)
        .setDelay(delay)
        .onUpdate(lifetime(), [this] {
            // The bet's caption and number are the reverse of the message: when it is at 0.3, they
            // are at 0.7.
            mBetText->setAlpha(1 - mFeedbackText->alpha());
            mBetNF->setAlpha(1 - mFeedbackText->alpha());
        });
}

void SlotsMachineUISinglePlayerCompact::onJackpotWon(const CNotificationData& data) {
    mJackpot->onJackpotWon(data["income"].toInt());
    disableUI();
}

void SlotsMachineUISinglePlayerCompact::onPowerupUse(const CNotificationData& data) {
    send(CNotificationTask::EFFECT_STOP);
    // The reminders hear of the use even if the message carries no definition; only the panel
    // needs one.
    mReminders.onPowerupUse();
    if (const auto powerup = data["def"].as<const PowerupDefinition>())
        mPowerupFeedbackArea->onPowerupShow(*powerup);
}

void SlotsMachineUISinglePlayerCompact::onMinigameStart() {
    mIsMachineIdle = false;
    // The canvas is hidden only at the end of the fade, as hiding it at once would cut the fade
    // short.
    fadeTo(0).onComplete(lifetime(), [this] { mCanvas->setVisible(false); });
}

void SlotsMachineUISinglePlayerCompact::onMinigameEnd(const CNotificationData& data) {
    mIsMachineIdle = true;
    // The canvas was hidden when the fade-out ended, so it must be visible again before it can
    // fade in. If the fade-out is still running, fadeTo removes it first.
    mCanvas->setVisible(true);
    fadeTo(1);
    if (Sprite* area = mCanvas->parent())
        area->setChildIndex(mCanvas, 0);

    // The offer to share depends on the game being completed, but the tracking event below is sent
    // in either case, with 0 if there is no reward.
    if (data["completed"].truthy())
        send(LAUNCH_FEED_POPUP, {{"sku", "miniGame"}, {"callback", FeedShares::SHARE_MINIGAME}});
    send(CNotificationTask::TRACK,
         economyEvent(PKMetricsConstants::EVENT_EARN_PC, "win mini game", data["reward"].toNumber(0)));
}

Tween& SlotsMachineUISinglePlayerCompact::fadeTo(double alpha) {
    AnimationClock& clock = Engine::current().clock();
    // Start and end of a bonus game can follow closely, and only the latest fade may drive the
    // canvas.
    clock.removeTweens(*mCanvas);
    // The panels are in another layer, and would hang over the bonus game.
    return clock.tween(mCanvas, MINIGAME_FADE_SECONDS).fadeTo(alpha).onUpdate(lifetime(), [this] {
        // The tween can still update after the controls have been taken down and the canvas is
        // gone.
        if (!mCanvas)
            return;
        mFreeSpinsFeedbackArea->setAlpha(mCanvas->alpha());
        mPowerupFeedbackArea->setAlpha(mCanvas->alpha());
    });
}

void SlotsMachineUISinglePlayerCompact::showSpinDemo(const CNotificationData& data) {
    mSpinLeverShadow->setVisible(data["visible"].truthy());
    // Visibility and sliding go together, so a hidden shadow does not keep moving.
    if (mSpinLeverShadow->visible())
        mSpinLeverShadow->play();
    else
        mSpinLeverShadow->stop();
}

} // namespace vespry
