/*
 * Builds and runs one panel in either of two roles, told apart by `mUse`. For free spins it takes
 * the count from the seat's state and adds up the winnings in `mValue`; for a power-up it keeps
 * its own `mCountdown` and shows that in `mValue`. `build` must come before anything is shown or
 * set. Opening and closing both go through `scaleTo`, which uses a single tween.
 */
#include "slots/controls/FeedbackArea.h"

#include "core/display/SpriteUtils.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CNumberField.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "slots/controls/Seat.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/PowerupDefinition.h"
#include "texts/common.h"

#include <algorithm>

namespace vespry {

namespace {

constexpr double PANEL_SCALE_SECONDS = 0.5;
constexpr double REAL_MONEY_COUNT_SECONDS = 2;

} // namespace

FeedbackArea::FeedbackArea(Use use, std::string skin) : mUse(use), mSkin(std::move(skin)), mTween(create<Tween>()) {
    // The handlers write to fields that `build` creates, so the message center is set after
    // `build`, as `ISlotsMachineUI` does.
    on(SlotsNotificationTask::SPIN_START, &FeedbackArea::onSpinStart);
    on(SlotsNotificationTask::ACTION_SET_REMAINING_POWERUP_SPINS, [this](const CNotificationData& data) {
        if (mUse == USE_AS_POWERUP && !Seat::state().getFreeSpinIsExtraSpin())
            setPowerupSpins(data["value"].toInt());
    });
}

void FeedbackArea::build() {
    const bool forPowerup = mUse == USE_AS_POWERUP;
    const CTextMng& texts = CTextMng::getInstance();
    CLayoutComposer composer("FreeSpinsArea", ResourceConstants::GROUP_COMMON_MACHINE);

    addChild(composer.getImageWithoutPooling("area_free_spin", forPowerup ? "area_free_spin_red" : ""));
    mImage = addChild(composer.getImageWithoutPooling("area_free_spins", "", mSkin));
    mTitle = addChild(composer.getTextField("text_free_spins", texts.getText(TextIDs::TID_GEN_FREESPINS_TITLE)));
    addChild(composer.getTextField("text_total_win", texts.getText(forPowerup ? TextIDs::TID_GEN_TIMELEFT_TITLE
                                                                              : TextIDs::TID_GEN_TOTALWIN_TITLE)));
    // `mSpinCounter` stays null in the power-up panel, so its uses are guarded by `mUse`.
    if (!forPowerup)
        mSpinCounter = addChild(composer.getNumberField("text_number_free_spins", 0, 0));
    mValue = addChild(composer.getNumberField("text_total_win_value", 0, 0));

    setName(getName());
    setTouchable(false);
    // The pivot goes to the middle so that the panel grows and shrinks about its centre.
    SpriteUtils::changePivotWithoutChangingPosition(*this);
    setScale(0);
    setVisible(false);
}

void FeedbackArea::onComplete(double delay) {
    // The panel counts as closed at once, although it stays in view through the delay and the
    // shrinking.
    mIsOpen = false;
    scaleTo(0, Easing::IN_BACK).setDelay(delay).onComplete(lifetime(), [this] { setVisible(false); });
}

void FeedbackArea::onShowFreeSpins() {
    // A new series starts from zero; the last total stays readable until then.
    resetIncome();
    open();
}

void FeedbackArea::addIncome(double amount) {
    if (mUse != USE_AS_FREESPINS)
        return;
    const bool isRealMoney = PersistenceFacade::getInstance().getGame()->isBetable();
    // The field itself holds the running total, which `getIncome` reads back.
    mValue->set(mValue->get() + amount, isRealMoney, REAL_MONEY_COUNT_SECONDS, isRealMoney);
}

double FeedbackArea::getIncome() const {
    return mUse == USE_AS_FREESPINS ? mValue->get() : -1;
}

void FeedbackArea::resetIncome() {
    if (mUse == USE_AS_FREESPINS)
        mValue->set(0);
}

void FeedbackArea::onPowerupShow(const PowerupDefinition& powerup) {
    setPowerup(powerup.getIconId(), CResourceConstants::GROUP_POPUPS,
               SlotsStringUtils::getText(powerup.getName(), powerup.getParamValue("factor")));
    setPowerupSpins(powerup.getCooldown());
    open();
}

void FeedbackArea::setPowerup(const std::string& texture, const std::string& group, const std::string& title) {
    if (mUse != USE_AS_POWERUP)
        return;
    // If the icon isn't found the earlier picture stays, but the title changes all the same.
    if (const TexturePtr icon = CResourceMng::getInstance().getTexture(texture, group))
        mImage->setTexture(icon);
    mTitle->setText(title);
}

std::string FeedbackArea::getName() const {
    return "FeedbackArea" + std::to_string(mUse);
}

// Takes the panel off the message center and its tween off the clock, so that neither works on a
// disposed panel.
void FeedbackArea::dispose() {
    Sprite::dispose();
    removeMessageCenter();
    Engine::current().clock().remove(mTween);
}

void FeedbackArea::open() {
    mIsOpen = true;
    setVisible(true);
    scaleTo(1, Easing::OUT_BACK);
}

Tween& FeedbackArea::scaleTo(double scale, Easing easing) {
    // Opening a panel that is still shrinking takes over its tween instead of running a second one
    // against it.
    mTween->reset(this, PANEL_SCALE_SECONDS, easing).scaleTo(scale);
    Engine::current().clock().add(mTween);
    return *mTween;
}

// Both roles show what is left after the spin that starts: 5 free spins in the state show as 4,
// and a countdown of 10 becomes 9. An extra spin doesn't use up the power-up.
void FeedbackArea::onSpinStart() {
    const MachinePersistence& state = Seat::state();
    // Read from the state, because a run can win further free spins. It still counts the spin that is starting.
    if (mUse == USE_AS_FREESPINS)
        mSpinCounter->set(std::max(state.freeSpins - 1, 0));
    else if (!state.getFreeSpinIsExtraSpin())
        setPowerupSpins(mCountdown - 1);
}

void FeedbackArea::setPowerupSpins(int spins) {
    // The countdown may run below zero, since spins go on after the power-up has ended; the text
    // stops at 0.
    mCountdown = spins;
    mValue->setText(std::to_string(std::max(spins, 0)));
}

} // namespace vespry
