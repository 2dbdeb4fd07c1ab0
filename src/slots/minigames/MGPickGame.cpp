/*
 * Runs a bonus of stages with one pick each as a state machine whose outcome is settled before the
 * first pick. `onStart` splits the base prize over `mPrizePerStage` and builds the summary from
 * it; `fsmChangeState` does the shared entering work and then hands over to the heir. Within a
 * stage `pick` comes first, then `dealOtherPrizes`, which reads the picked index and the stopper
 * flag, then `updateResults`, which plays out the decoys; `mCurrentStage` must not move in
 * between. `updateOpening` and `updateEnding` are polled until their popup has closed.
 */
#include "slots/minigames/MGPickGame.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "core/display/widgets/CNumberField.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKDebug.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "platform/Runtime.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/minigames/MGPickable.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "texts/common.h"

#include <algorithm>

namespace vespry {

MGPickGame::MGPickGame(std::string name, std::string layoutPrefix, Rules rules)
    : MGGame(std::move(name), std::move(layoutPrefix)), mRules(rules), mPrizePerStage(rules.stageCount) {}

void MGPickGame::extendedInit() {
    MGGame::extendedInit();
    mFsmState = STATE_CREATE;
    mStageItems.assign(mRules.stageCount, {});
}

void MGPickGame::extendedBegin() {
    MGGame::extendedBegin();
    fsmChangeState(STATE_IDLE);
}

// The items, decoys and text field are held by shared pointers, so without these resets they would
// outlive the canvas.
void MGPickGame::extendedUnbuild() {
    MGGame::extendedUnbuild();
    mStageItems.clear();
    mDecoys.clear();
    mFeedbackArea = nullptr;
}

void MGPickGame::onStart() {
    // A paytable without a row for the symbols gives 0, which must not cost the player the prize.
    mStart.multiplier = std::max(1, toInt(mStart.multiplier));
    const double base = mStart.basePrize();
    MGUtils::splitPrizeIntoStages(mPrizePerStage, mStart.playableStages, base);
    // The ending is good when no stage is left for a stopper. With 5 stages and a base prize of 3
    // coins only 3 stages pay, so the fourth holds the stopper and the ending is not good.
    buildEndingPopup(base, MGUtils::countPrizedStages(mStart.playableStages, base) >= mRules.stageCount);
}

void MGPickGame::fsmChangeState(int state) {
    PKDebug::log(getName(), "Moving from state {} to state {}", mFsmState, state);
    mFsmState = state;
    mFsmChangeStateDelay = mRules.changeStateDelay;

    if (state == STATE_IDLE) {
        mCanvas->setVisible(false);
    } else if (state == STATE_OPENING) {
        open();
    } else if (state == STATE_SHOW_HUD) {
        MGUtils::fadeIn(*mHud);
        playMusic(SlotsSoundList::MUSIC_MINGAME);
    }
    // Comes after the countdown's restart, so that the heir's entering work can set a longer one,
    // as `beginCelebration` does.
    fsmEnterState(state);
}

// The win counter and the feedback field must have been built by now, as both are used here.
void MGPickGame::open() {
    mCanvas->setVisible(true);
    mTotalWin = 0;
    mTotalWinNF->set(0);
    mStopperFound = false;
    clearFeedback();
    showOpeningPopup();
}

// Zero does not count as run out: a delay of 100 with steps of 50 gives 50, 0 and -50, so the
// third call is the first to answer true.
bool MGPickGame::countDown(int dt) {
    mFsmChangeStateDelay -= dt;
    return mFsmChangeStateDelay < 0;
}

// Looks for tweens on the HUD, so it would also answer true before the fade has started.
bool MGPickGame::isHudShown() const {
    return !Engine::current().clock().containsTweens(*mHud);
}

void MGPickGame::updateOpening(bool stopEffectsOnSkip) {
    const IntroChoice choice = introChoice();
    if (choice == IntroChoice::PLAY) {
        fsmChangeState(STATE_SHOW_HUD);
    } else if (choice == IntroChoice::SKIP) {
        reportSkipped();
        fsmChangeState(STATE_IDLE);
        if (stopEffectsOnSkip)
            send(CNotificationTask::EFFECT_STOP);
        // A played game gets this from `showEndingPopup`, which a skipped one never reaches.
        send(SlotsNotificationTask::UPDATE_HUD);
    }
}

void MGPickGame::buildFeedback() {
    mFeedbackArea = addTextField("text_info", "info");
}

void MGPickGame::showFeedback(std::string_view text) {
    mFeedbackArea->setText(text);
    // A delayed fade from `hideFeedback` may still be waiting and would otherwise hide the new
    // text.
    Engine::current().clock().removeTweens(*mFeedbackArea);
    MGUtils::fadeIn(*mFeedbackArea, FEEDBACK_AREA_SHOW_TIME);
}

void MGPickGame::hideFeedback(double delay) {
    Engine::current().clock().removeTweens(*mFeedbackArea);
    MGUtils::fadeOut(*mFeedbackArea, FEEDBACK_AREA_HIDE_TIME).setDelay(delay);
}

void MGPickGame::clearFeedback() {
    Engine::current().clock().removeTweens(*mFeedbackArea);
    mFeedbackArea->setAlpha(0);
}

void MGPickGame::pick(int index, const std::shared_ptr<Sprite>& effectsContainer) {
    const int prize = mPrizePerStage.at(mCurrentStage);
    mPickedIndex = index;
    mTotalWin += prize;
    // A prize of 0 is the only mark of a stopper; it leaves the total as it was.
    mStopperFound = prize == 0;
    for (const auto& item : currentItems())
        item->unSelect();
    currentItems().at(index)->showResult(prize, true);

    if (mStopperFound) {
        const auto effect = pooled<EffectNotificationData>();
        effect->type = SlotsEffectsList::PS_STOPPER;
        effect->time = SlotsEffectsConstants::MG_LOSE_LENGTH;
        effect->container = effectsContainer;
        send(SlotsNotificationTask::EFFECT_PARTICLE_SYSTEM, effect);
        playMusic(SlotsSoundList::MUSIC_AMBIENT);
        playSound(SlotsSoundList::FX_MINIGAME_WRONG);
    } else {
        showWinEffects(effectsContainer, effectsContainer->localToGlobal({}));
        playSound(SlotsSoundList::FX_MINIGAME_GOOD);
    }
    countWinTo(mTotalWin);
}

void MGPickGame::dealOtherPrizes(int stoppers) {
    showFeedback(mStopperFound ? machineText("_MINIGAME_WRONG_TITLE")
                               : CTextMng::getInstance().getText(TextIDs::TID_GEN_WELLDONE_TITLE));

    Random& random = Runtime::current().random();
    // A copy, because the picked item is erased from it while the stage keeps all of its items.
    Items others = currentItems();
    const int itemCount = static_cast<int>(others.size());
    others.erase(others.begin() + mPickedIndex);
    // A stage with a stopper has no prize to model the decoys on, so the stage before lends its
    // own. In the first stage the base is then 0, and `buildOtherPrizes` works from its raise
    // alone.
    const int base = mPrizePerStage[mStopperFound ? std::max(0, mCurrentStage - 1) : mCurrentStage];
    // With one stopper in the stage and that one picked, the other items show none.
    const int zeros = mStopperFound ? std::max(0, stoppers - 1) : stoppers;
    const std::vector<int> prizes = MGUtils::buildOtherPrizes(itemCount, zeros, mCurrentStage, base, random);

    mDecoys.clear();
    for (std::size_t i = 0; i < others.size(); ++i)
        mDecoys.push_back(
            {others[i], prizes[i], mRules.otherPrizesDelay + random.below(mRules.otherPrizesDelayVariation)});
}

bool MGPickGame::updateResults(int dt) {
    for (Decoy& decoy : mDecoys) {
        decoy.delay -= dt;
        // An item that has been revealed is no longer ready, which keeps a decoy whose delay stays
        // below 0 from being shown again.
        if (decoy.delay <= 0 && decoy.item->isReady())
            decoy.item->showResult(decoy.prize);
    }
    // The countdown is on the right of the `&&`, so it stands still until the last item has
    // finished.
    return std::ranges::all_of(currentItems(), &MGPickable::isResultReady) && countDown(dt);
}

void MGPickGame::beginCelebration() {
    // Replaces the delay that `fsmChangeState` has set, so this has to run after the change of
    // state.
    mFsmChangeStateDelay = CELEBRATING_STATE_DELAY;
    playSound(SlotsSoundList::FX_MINIGAME_SUCCESS);
    playMusic(SlotsSoundList::MUSIC_AMBIENT);
}

void MGPickGame::beginEnding() {
    showEndingPopup();
    if (mStopperFound)
        playSound(SlotsSoundList::FX_MINIGAME_END);
}

void MGPickGame::updateEnding() {
    if (!isEndingPopupClosed())
        return;
    // The total is still without the multiplier, which the report applies. Going idle afterwards
    // takes the game out of its ending state, so that the bonus is reported once.
    reportPlayed(mTotalWin);
    fsmChangeState(STATE_IDLE);
    send(CNotificationTask::EFFECT_STOP);
    destroyEndingPopup();
}

} // namespace vespry
