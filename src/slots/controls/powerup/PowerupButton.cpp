/*
 * Runs a button as a state machine that spins, messages and touches drive. Counted spins raise
 * mSpins and animate mPercentage; when that reaches 1, checkCompletion moves on to the icon
 * roulette and then to readiness, or to the shop offer if the player owns nothing. usePowerup
 * takes one from the profile and waits for a confirmation, which starts the cooldown, or a
 * cancellation, which gives it back. During the cooldown spins drain the bar, and the end of the
 * last one returns the button to filling. While the button is disabled checkCompletion does
 * nothing, so enable calls it to catch up.
 */
#include "slots/controls/powerup/PowerupButton.h"

#include "core/display/CLayerMng.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CTrackingNotificationData.h"
#include "core/resources/CResourceMng.h"
#include "core/tracking/PKMetricsConstants.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/input/TouchEvent.h"
#include "services/vibration/VibrationController.h"
#include "slots/controls/powerup/PowerupButtonFace.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/PowerupDefinitionMng.h"
#include "slots/rules/SettingsMng.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using Disc = PowerupButtonFace::Disc;
using Label = PowerupButtonFace::Label;

namespace {

constexpr double FULL_PERCENT = 100;
/// Above 1, the last spins before a power-up add the most.
constexpr double FILL_CURVE = 1.6;
constexpr double FIRST_MULTIPLIER = 2;
constexpr double RAYS_SECONDS = 1;
constexpr double EXPLOSION_SECONDS = 0.5;
constexpr char OFFLINE_ANSWER[] = "content";
constexpr char OFFLINE_LIST[] = "SinglePlayer";

TexturePtr iconOf(const PowerupDefinition& powerup) {
    return CResourceMng::getInstance().getTexture(powerup.getIconId(), CResourceConstants::GROUP_POPUPS);
}

} // namespace

PowerupButton::PowerupButton(const std::string& name, std::string skin, MachinePersistence& machine,
                             const PowerupDefinitionMng& definitions)
    : mSkin(std::move(skin)), mMachine(machine), mDefinitions(definitions) {
    // The name must be set before the handlers below are chosen, because isPowerdown reads it.
    setName(name);
    mPowerupsSystem.init();

    // A power-down button does not hear spins start, so they neither fill nor drain it and
    // mSpinning stays false.
    if (!isPowerdown()) {
        on(POWERUP_ACTIVATE, &PowerupButton::onActivate);
        on(SPIN_START, &PowerupButton::onSpinStart);
    }
    // The bar may have run empty while the reels still turned, when onBarComplete would not end
    // the power-up. It is asked again here, after mSpinning has been cleared. If the bar is still
    // moving, the tween's own completion makes the call later.
    on(SPIN_END, [this] {
        mSpinning = false;
        onBarComplete();
    });
    on(isPowerdown() ? POWERDOWN_CONFIRM : POWERUP_CONFIRM, &PowerupButton::onConfirm);
    if (!isPowerdown())
        on(POWERUP_CANCEL, &PowerupButton::onCancel);
    on(UPDATED_HUD_VALUES, &PowerupButton::onHudUpdated);
}

void PowerupButton::build(ProfilePlayer& profile) {
    mProfile = sharedFrom(&profile);
    // At least 1, because the count of spins is divided by it.
    mSpinsNeeded = std::max(1, rules<SettingsMng>().get()->getSpinsToPowerup());

    CLayoutComposer composer("PowerupButton", mSkin);
    mFace = addChild(create<PowerupButtonFace>(name(), composer));
    refreshIconTextures();
    // This draws through mFace, so the face must exist by now.
    setPercentage(0, false);
    // mState already holds STATE_FILLING, and changeState would return without setting up the
    // face.
    enterState();
    touched.connect(lifetime(), [this](const TouchEvent& event) { onTouch(event); });

    const Point middle = mFace->discBounds().center();
    const CLayoutArea area = composer.getArea(TYPE_POWERUP);
    // The pivot moves to the middle of the disc so that the bump swells about it, and the position
    // is shifted by the same amount to keep the picture in its area. With an area at (10, 20) and
    // a middle of (28, 28), the button is placed at (38, 48).
    setPivot(middle.x, middle.y);
    setPosition(area.x + middle.x, area.y + middle.y);
    mMachine.currentPowerup = nullptr;
}

void PowerupButton::dispose() {
    Engine::current().clock().removeTweens(*this);
    // The face runs tweens on itself and its pictures, which removing this button's tweens does
    // not reach. It is null if build was never called.
    if (mFace)
        mFace->stopAnimations();
    removeMessageCenter();
    Sprite::dispose();
}

void PowerupButton::setPercentage(double percent, bool animate) {
    AnimationClock& clock = Engine::current().clock();
    // Only the fill tween is removed; removeTweens would also stop the bump, which runs on the
    // same object.
    clock.remove(mFillTween);
    if (animate) {
        mFillTween = sharedFrom(&clock.tween(*this, TWEEN_LENGTH_FILL, Easing::OUT)
                                     .animate(mPercentage, percent / FULL_PERCENT)
                                     .onUpdate(lifetime(), [this] { onBarUpdate(); })
                                     .onComplete(lifetime(), [this] { onBarComplete(); }));
    } else {
        mPercentage = percent / FULL_PERCENT;
        onBarUpdate();
        // Set without animation, the bar can complete a filling but does not go through
        // onBarComplete, so it does not end a cooldown by itself.
        checkCompletion();
    }
}

double PowerupButton::getPowerUpPercentage() const {
    // This share is linear, unlike the drawn bar: after 5 of 10 spins it is 50 while the disc
    // shows about 33. Starting with the double keeps the division from being one of integers.
    return FULL_PERCENT * mSpins / mSpinsNeeded;
}

void PowerupButton::enable() {
    mEnabled = true;
    if (mState == STATE_READY || mState == STATE_ANIMATION) {
        mFace->setGlow(1);
        mFace->setDisc(Disc::PLAIN);
        bump();
    } else if (mState == STATE_BUY_MORE) {
        bump();
    }
    // The bar may have filled, the roulette stopped or an activation arrived while the button was
    // disabled; this call carries on from there.
    checkCompletion();
}

void PowerupButton::disable() {
    mEnabled = false;
    // A press begun before the button was disabled must not count when it is released after
    // enabling.
    mPressed = false;
    // usePowerup disables the button just after leaving STATE_READY, and the glow is to stay lit
    // through confirmation and cooldown. Entering STATE_FILLING fades it.
    if (mState != STATE_COOLDOWN && mState != STATE_WAITING_CONFIRM)
        mFace->setGlow(0);
    stopBump();
}

void PowerupButton::setLocked(bool locked) {
    mLocked = locked;
    setTakesTouches(mTakesTouches);
}

void PowerupButton::usePowerup() {
    changeState(STATE_WAITING_CONFIRM);
    const auto powerup = nextPowerup();
    const std::string& sku = powerup->getSku();
    mMachine.currentPowerupMultiplier = FIRST_MULTIPLIER;
    mSpins = 0;
    const int owned = mProfile->getPowerupAmount(sku);
    // Recorded before the use is sent, so that even an immediate cancellation finds it. With 3
    // owned the profile drops to 2 and taken is 1, so cancelling restores 3; with none owned taken
    // is 0 and nothing is given back.
    mUnconfirmed = UnconfirmedUse{sku, owned > 0 ? 1 : 0};
    mProfile->setPowerups(sku, std::max(0, owned - 1));
    send(isPowerdown() ? POWERDOWN_USE : POWERUP_USE,
         {{"sku", sku}, {"def", powerup}, {"cooldown", powerup->getCooldown()}});
    // In the tutorial the cooldown starts without waiting for a confirmation, and onCancel then
    // ignores a cancellation because the state has moved on.
    if (mMachine.getTutorialMode())
        changeState(STATE_COOLDOWN);
    disable();

    auto effect = pooled<EffectNotificationData>();
    effect->type = SlotsEffectsList::HOT_MODE_ENABLE;
    effect->container = sharedFrom(this);
    effect->definition = powerup;
    send(EFFECT_FULL_SCREEN, effect);
    send(PLAY_MUSIC, {{"group", ResourceConstants::GROUP_SOUND}, {"soundName", SlotsSoundList::MUSIC_POWERUP_ACTIVE}});
    send(UPDATE_HUD);
}

void PowerupButton::refreshIconTextures() {
    mIconTextures.clear();
    for (const auto& [sku, count] : mProfile->getAllPowerupsTotalAmount()) {
        // An entry of the profile that the rules do not define has no icon and is left out of the
        // roulette.
        if (const auto powerup = mDefinitions.getDefBySku(sku))
            mIconTextures.push_back(iconOf(*powerup));
    }
}

/// When the profile names none that the rules know, the first that the player owns becomes the next.
std::shared_ptr<const PowerupDefinition> PowerupButton::nextPowerup() {
    if (auto named = mDefinitions.getDefBySku(mProfile->mNextPowerup))
        return named;
    const auto all = mDefinitions.getDefs();
    const auto owned =
        std::ranges::find_if(all, [this](const auto& def) { return mProfile->getPowerupAmount(def->getSku()) > 0; });
    // With nothing owned, the first definition stands in; at throws if the rules define none.
    const auto powerup = owned != all.end() ? *owned : all.at(0);
    // Storing the choice makes later calls agree: the icon the roulette stops on, the power-up
    // that is used and the one that cools down are all asked for separately.
    mProfile->mNextPowerup = powerup->getSku();
    return powerup;
}

void PowerupButton::setTakesTouches(bool takes) {
    // The state's wish is remembered apart from the lock, so that setLocked can apply it again
    // when the lock is lifted.
    mTakesTouches = takes;
    setTouchable(takes && !mLocked);
}

void PowerupButton::changeState(State state) {
    // Entering a state starts animations and resets values, so asking for the current state again
    // must not repeat them.
    if (state == mState)
        return;
    mState = state;
    enterState();
}

void PowerupButton::enterState() {
    switch (mState) {
    case STATE_FILLING:
        setTakesTouches(false);
        mFace->fadeGlow(0, Easing::IN_BACK);
        mFace->setDisc(Disc::QUESTION);
        mFace->setLabel(Label::FILLING);
        break;
    case STATE_ANIMATION:
        // The roulette reports its end through this flag. If the button is disabled at that
        // moment, checkCompletion returns and the flag lets enable finish the step to STATE_READY.
        mRouletteComplete = false;
        mFace->roll(mIconTextures, iconOf(*nextPowerup()), [this] {
            mRouletteComplete = true;
            checkCompletion();
        });
        mFace->setLabel(Label::READY);
        VibrationController::getInstance().vibrate();
        break;
    case STATE_READY:
        setTakesTouches(true);
        mFace->fadeGlow(1, Easing::OUT_BOUNCE);
        mFace->setDisc(Disc::PLAIN);
        mFace->setLabel(Label::READY);
        refreshIconTextures();
        bump();
        break;
    case STATE_WAITING_CONFIRM:
        break;
    case STATE_COOLDOWN:
        setTakesTouches(false);
        // The profile still names the power-up in use at this point; onConfirm stores its
        // successor only after this state has been entered.
        mMachine.currentPowerup = nextPowerup();
        mRemainingCooldown = mMachine.currentPowerup->getCooldown();
        mFace->hideIcon();
        mFace->setLabel(Label::ACTIVE);
        stopBump();
        break;
    case STATE_BUY_MORE:
        setTakesTouches(true);
        mFace->setLabel(Label::BUY);
        bump();
        break;
    }
}

void PowerupButton::checkCompletion() {
    if (!mEnabled)
        return;
    // The exact comparison works because a full count gives pow(1, FILL_CURVE) = 1, and 100 / 100
    // is exactly 1.
    const bool full = mPercentage == 1;
    if (full && mState == STATE_FILLING) {
        if (mProfile->getPowerupsTotal() > 0) {
            refreshIconTextures();
            changeState(STATE_ANIMATION);
            send(PLAY_SFX,
                 {{"soundName", SlotsSoundList::FX_POWERUP_RANDOM}, {"group", ResourceConstants::GROUP_SOUND}});
        } else {
            // The bar stays full here, so once the player owns a power-up onHudUpdated can go on
            // without further spins.
            changeState(STATE_BUY_MORE);
        }
    } else if (full && mState == STATE_ANIMATION && mRouletteComplete) {
        changeState(STATE_READY);
    } else if (mWaitingToActivate && mState == STATE_READY) {
        usePowerup();
        mWaitingToActivate = false;
    }
}

void PowerupButton::endPowerup() {
    endEffects();
    changeState(STATE_FILLING);
}

// Shared by the normal end and by a cancellation, so it leaves the next state to the caller.
void PowerupButton::endEffects() {
    send(POWERUP_END);
    send(EFFECT_FULL_SCREEN, {{"type", SlotsEffectsList::HOT_MODE_DISABLE}});
    mMachine.currentPowerup = nullptr;
    if (const auto& machine = mProfile->getGameDefinition())
        send(PLAY_MUSIC, {{"group", machine->getSoundGroup()}, {"soundName", SlotsSoundList::MUSIC_AMBIENT}});
}

void PowerupButton::onBarUpdate() {
    mFace->setFill(mPercentage);
}

void PowerupButton::onBarComplete() {
    // An empty bar alone is not enough: the spin that emptied it still has to finish under the
    // power-up, and so does a free spin that counts as an extra spin.
    if (mPercentage == 0 && mState == STATE_COOLDOWN && !mSpinning && !mMachine.getFreeSpinIsExtraSpin())
        endPowerup();
    checkCompletion();
}

void PowerupButton::onSpinStart(const CNotificationData& data) {
    mSpinning = true;
    if (mState == STATE_FILLING && !data["freespin"].truthy()) {
        mSpins = std::min(mSpins + 1, mSpinsNeeded);
        // The curve holds the bar back at first: 5 of 10 spins draw about 33 percent and 9 of 10
        // about 84, so the last spin adds about 16.
        setPercentage(FULL_PERCENT * std::pow(static_cast<double>(mSpins) / mSpinsNeeded, FILL_CURVE));
    } else if (mState == STATE_COOLDOWN && !mMachine.getFreeSpinIsExtraSpin()) {
        mRemainingCooldown = std::max(0, mRemainingCooldown - 1);
        const bool lasts = mRemainingCooldown > 0 && mMachine.currentPowerup;
        // With a cooldown of 4, successive spins leave 75, 50, 25 and 0 percent. The count drops
        // at the start of a spin, so the fourth runs while the bar empties and is still covered.
        // Without a current power-up the bar goes to 0 and nothing is divided.
        setPercentage(lasts ? FULL_PERCENT * mRemainingCooldown / mMachine.currentPowerup->getCooldown() : 0);
    }
}

void PowerupButton::onActivate() {
    if (mState != STATE_READY)
        return;
    auto effect = pooled<EffectNotificationData>();
    effect->type = SlotsEffectsList::GOD_RAYS;
    effect->time = RAYS_SECONDS;
    effect->layer = CLayerMng::LAYER_OVER_POPUP;
    effect->beginPosition = localToGlobal(mFace->discBounds().center());
    effect->values.set("width", width());
    effect->values.set("height", height());
    send(EFFECT_TEXTURE, effect);
    effect->type = SlotsEffectsList::PS_EXPLOSION;
    effect->time = EXPLOSION_SECONDS;
    send(EFFECT_PARTICLE_SYSTEM, effect);

    // The effects play at once, but a disabled button only notes the activation; checkCompletion
    // uses the power-up after enable.
    if (mEnabled)
        usePowerup();
    else
        mWaitingToActivate = true;
}

void PowerupButton::onConfirm(const CNotificationData& data) {
    mUnconfirmed.reset();
    // This must come before mNextPowerup is replaced below, because entering the cooldown reads
    // the power-up in use from it.
    changeState(STATE_COOLDOWN);

    auto event = SlotsNotificationDataFactory::getTrackingNotificationObject();
    event->group = PKMetricsConstants::GROUP_ECONOMY;
    event->event = PKMetricsConstants::EVENT_SPEND_POWERUP;
    event->label = PKMetricsConstants::LABEL_CONFIRMED;
    event->product = mMachine.currentPowerup ? mMachine.currentPowerup->getSku() : "";
    event->gameCurrencyDelta = 1;
    send(TRACK, event);

    const Value& answer = data["data"];
    // A plain text answer carries no successor, so one is drawn locally; otherwise the answer
    // names it. If the rules do not know that name, nextPowerup falls back to one the player owns.
    const bool offline = answer.isText() && answer.toText() == OFFLINE_ANSWER;
    mProfile->mNextPowerup = offline ? mPowerupsSystem.getNextPowerup(OFFLINE_LIST) : answer["sku"].toText();
}

void PowerupButton::onCancel() {
    if (mState != STATE_WAITING_CONFIRM || !mUnconfirmed)
        return;
    const UnconfirmedUse use = *std::exchange(mUnconfirmed, std::nullopt);
    mProfile->setPowerups(use.sku, mProfile->getPowerupAmount(use.sku) + use.taken);
    // usePowerup cleared the count but left the bar full, so restoring the count makes the two
    // agree again.
    mSpins = mSpinsNeeded;
    endEffects();
    changeState(STATE_READY);
    // The use disabled the button, and the controls enable it again only at the end of a spin.
    if (!mSpinning)
        enable();
    send(UPDATE_HUD);
}

void PowerupButton::onHudUpdated() {
    if (mState != STATE_BUY_MORE || mProfile->getPowerupsTotal() <= 0)
        return;
    // Going back to STATE_FILLING with a full bar lets checkCompletion start the roulette at once,
    // or as soon as the button is enabled.
    changeState(STATE_FILLING);
    mFace->setDisc(Disc::PLAIN);
    checkCompletion();
}

void PowerupButton::onTouch(const TouchEvent& event) {
    const Touch* touch = event.touch();
    if (!mEnabled || !touch)
        return;
    const bool inside = mFace->discBounds().contains(touch->locationIn(this));
    // A press has to begin on the disc and stay there: sliding off clears it, and sliding back
    // does not restore it, because the phase is no longer Began.
    mPressed = inside && (mPressed || touch->phase == TouchPhase::Began);
    if (touch->phase != TouchPhase::Ended || !std::exchange(mPressed, false))
        return;
    if (mState == STATE_READY)
        usePowerup();
    else if (mState == STATE_BUY_MORE)
        send(OPEN_SHOP, {{"tab", ShopTab::POWERUPS}});
}

void PowerupButton::bump(bool grow) {
    AnimationClock& clock = Engine::current().clock();
    clock.remove(mBumpTween);
    // Each completion starts the opposite movement, so the button pulses until stopBump removes
    // the tween. Removing the old one first keeps repeated calls from running two pulses at once.
    mBumpTween = sharedFrom(&clock.tween(*this, SlotsEffectsConstants::BUTTON_BUMP, grow ? Easing::IN : Easing::OUT)
                                 .scaleTo(grow ? BUMP_SCALE : 1)
                                 .onComplete(lifetime(), [this, grow] { bump(!grow); }));
}

void PowerupButton::stopBump() {
    Engine::current().clock().remove(mBumpTween);
    // The tween may have been removed halfway through a swell, so the size is put back by hand.
    setScale(1);
}

} // namespace vespry
