/*
 * Runs the bonus game as a state machine: `enterState` does the work of entering a state, and
 * `extendedUpdate` watches for what ends it. After the opening popup and the HUD's fade-in, the
 * start, run and end states repeat for each stage until one fails or the fourth is over; then come
 * the sounds, the summary and idle again. Hits take another path: an item's notification leads to
 * `payHit`, which adds to `mWin` and moves the progress bar. The prizes it looks up were split in
 * advance by `onStart`.
 */
#include "slots/minigames/whacamole/MGWhacAMole.h"

#include "base/Numbers.h"
#include "core/display/SpriteUtils.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CNumberField.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/minigames/whacamole/MGWhacAMoleItem.h"
#include "slots/minigames/whacamole/MGWhacAMoleStage.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/MGWhacAMoleNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "texts/common.h"

#include <algorithm>
#include <cmath>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

constexpr int DEFAULT_BONUS_SYMBOLS = 3;
constexpr double END_FEEDBACK_TIME = 0.1;
constexpr double HUD_FADE_OUT_TIME = 0.2;
constexpr double PROGRESS_MOVE_TIME = 0.1;
/// Seconds before the prize above a hit target fades.
constexpr double PRIZE_TEXT_PAUSE = 0.1;

} // namespace

MGWhacAMole::Prizes MGWhacAMole::splitPrize(double basePrize) {
    using Stage = MGWhacAMoleStage;
    Prizes prizes;
    double sum = 0;
    const auto share = [&](int stage, double budget) {
        const int targets = Stage::DEF_ITEMS_PER_STAGE[stage];
        // The division drops the remainder: a budget of 429 on 4 targets would pay 107 a hit and
        // count as 428. As `sum` grows by 428 only, the odd coin goes to the last stage.
        prizes.hitPrize[stage] = toInt(budget) / targets;
        prizes.budget[stage] = prizes.hitPrize[stage] * targets;
        sum += prizes.budget[stage];
    };
    // The shares are not exact in binary: 10000 x 0.043 comes out just under 430, and so pays 429.
    for (int stage = 0; stage < STAGE_COUNT - 1; ++stage)
        share(stage, std::floor(basePrize * Stage::DEF_PRIZE_PERCENTAGE_PER_STAGE[stage]));
    share(STAGE_COUNT - 1, basePrize - sum);
    // `sum` now includes the fourth stage, so the difference is what its own division dropped. If
    // 1007.5 coins were left for 10 targets, each hit would pay 100 and the last one 107.
    prizes.lastHit = prizes.hitPrize[STAGE_COUNT - 1] + toInt(basePrize - sum);
    return prizes;
}

MGWhacAMole::MGWhacAMole()
    : MGGame(SlotsComponentName::SLOT_MINIGAME_WHACAMOLE, RESOURCE_ASSET_PREFIX, {.symbols = DEFAULT_BONUS_SYMBOLS}) {
    on(MG_WHACAMOLE_ITEM_STATE_CHANGE, &MGWhacAMole::onItemStateChange);
}

MGWhacAMole::~MGWhacAMole() = default;

void MGWhacAMole::extendedInit() {
    MGGame::extendedInit();
    mStageIndex = MGWhacAMoleStage::STAGE_1;
    mState = STATE_CREATE;
    mPrizes = {};
    mStageCtl = create<MGWhacAMoleStage>(*this);
    // Its holes need the layout; without one it stays unbuilt and does nothing.
    if (hasLayout())
        addChildren(mStageCtl);
}

TokenList MGWhacAMole::getTokenList() {
    // The steps follow the order of the BUILD_STEP constants, and the empty third one keeps the
    // HUD at index 3. The composer has to come first, since `buildHud` takes its pictures from it.
    return makeSteps({[this] {
                          buildComposer();
                          mStageCtl->setComposer(mComposer.get());
                      },
                      [this] { buildOpeningPopup(MGUtils::buildProgressImage); },
                      // The summary depends on how the game went, and is made at its end.
                      [] {}, [this] { buildHud(); }});
}

void MGWhacAMole::buildHud() {
    buildWinFrame();
    buildWinCounter();
    mHud->addChild(mComposer->getImage("area_bg"));
    const auto fill = mHud->addChild(mComposer->getImage("area_progress"));
    fill->setSmoothing(Smoothing::None);
    mProgressWidth = mComposer->getArea("area_progress").width;
    mProgressCover = mHud->addChild(mComposer->getImage("area_progress_bg"));
    mProgressCover->setSmoothing(Smoothing::None);
    // It shrinks towards its right edge, and the fill shows from the left.
    SpriteUtils::changePivotWithoutChangingPosition(*mProgressCover, {1, 0});
    mHud->addChild(mComposer->getImage("area_progress_target"));

    // Under the HUD and outside it, so that the HUD's fades leave it alone.
    mFeedback = mCanvas->addChild(mComposer->getTextField("text_info", ""));
    mHud->setAlpha(0);
    mCanvas->addChild(mHud);
}

void MGWhacAMole::extendedBegin() {
    MGGame::extendedBegin();
    setState(STATE_IDLE);
}

void MGWhacAMole::extendedUnbuild() {
    // The tweens come off the clock while their sprites are still held here, before the base class
    // takes the game down.
    stopFeedback();
    if (const auto tween = std::exchange(mHudTween, nullptr))
        Engine::current().clock().remove(*tween);
    if (mProgressCover)
        Engine::current().clock().removeTweens(*mProgressCover);
    MGGame::extendedUnbuild();
    mFeedback = nullptr;
    mProgressCover = nullptr;
    mStageCtl = nullptr;
}

void MGWhacAMole::onStart() {
    mPrizes = splitPrize(mStart.basePrize());
}

bool MGWhacAMole::setStage(int stage) {
    // The index changes only if the controller took the stage, so the two cannot disagree.
    if (!mStageCtl->setStage(stage))
        return false;
    mStageIndex = stage;
    return true;
}

void MGWhacAMole::setState(int state) {
    if (!isBuilt())
        return;
    // `mState` still holds the old state during this call. An entry action must not call
    // `setState` itself, as the assignment below would overwrite the state it had set.
    enterState(state);
    mState = state;
}

void MGWhacAMole::enterState(int state) {
    switch (state) {
    case STATE_IDLE:
        mCanvas->setVisible(false);
        mStageCtl->setState(MGWhacAMoleStage::STATE_IDLE);
        break;
    case STATE_START_POPUP:
        mCanvas->setVisible(true);
        setStage(MGWhacAMoleStage::STAGE_1);
        mHits = 0;
        mWin = 0;
        mTotalWinNF->set(0);
        // A tween left from the last game would go on narrowing the cover after its width is
        // reset.
        Engine::current().clock().removeTweens(*mProgressCover);
        mProgressCover->setWidth(mProgressWidth);
        showOpeningPopup();
        break;
    case STATE_FADE_IN:
        mCanvas->moveToTop(mHud);
        mHudTween = sharedFrom(&MGUtils::fadeIn(*mHud));
        playMusic(SlotsSoundList::MUSIC_MINGAME);
        break;
    case STATE_STAGE_START:
        showFeedback(CTextMng::getInstance().getText(TextIDs::TID_GEN_MINIGAME_START_STAGE_TITLE, mStageIndex + 1));
        mStageCtl->setState(MGWhacAMoleStage::STATE_STARTING);
        break;
    case STATE_CELEBRATING:
        playSound(isSuccess() ? SlotsSoundList::FX_MINIGAME_SUCCESS : SlotsSoundList::FX_MINIGAME_END);
        playMusic(SlotsSoundList::MUSIC_AMBIENT);
        break;
    case STATE_END_POPUP:
        // Starting a new sequence cuts short a stage title that is still showing.
        showFeedback("", END_FEEDBACK_TIME, 0, END_FEEDBACK_TIME);
        mHudTween = sharedFrom(&MGUtils::fadeOut(*mHud, HUD_FADE_OUT_TIME));
        buildEndingPopup(mWin, isSuccess());
        showEndingPopup();
        break;
    }
}

void MGWhacAMole::extendedUpdate(int) {
    switch (mState) {
    case STATE_START_POPUP:
        updateIntro();
        break;
    case STATE_FADE_IN:
        // No tween counts as a finished one, so the game cannot get stuck here.
        if (!mHudTween || mHudTween->isComplete())
            setState(STATE_STAGE_START);
        break;
    case STATE_STAGE_START:
        // This class never sets the controller to running or ending; here and in the next case it
        // waits to see that state and follows.
        if (mStageCtl->getState() == MGWhacAMoleStage::STATE_RUNNING)
            setState(STATE_STAGE_RUN);
        break;
    case STATE_STAGE_RUN:
        if (mStageCtl->getState() == MGWhacAMoleStage::STATE_ENDING)
            setState(STATE_STAGE_END);
        break;
    case STATE_STAGE_END:
        updateStageEnd();
        break;
    case STATE_CELEBRATING:
        // Celebrating lasts until the next update only; its sounds were started on entry and are
        // not waited for.
        setState(STATE_END_POPUP);
        break;
    case STATE_END_POPUP:
        updateEndPopup();
        break;
    }
}

void MGWhacAMole::updateIntro() {
    // Until the player has chosen, neither branch is taken and the popup is asked again at the
    // next update.
    const IntroChoice choice = introChoice();
    if (choice == IntroChoice::PLAY) {
        setState(STATE_FADE_IN);
    } else if (choice == IntroChoice::SKIP) {
        reportSkipped();
        setState(STATE_IDLE);
        send(CNotificationTask::EFFECT_STOP);
    }
}

void MGWhacAMole::updateStageEnd() {
    if (mStageCtl->getResult() == MGWhacAMoleStage::RESULT_FAILURE || mStageIndex == MGWhacAMoleStage::STAGE_4) {
        setState(STATE_CELEBRATING);
        return;
    }
    // The controller is in its ending state here, one of the two in which it accepts a new stage.
    setStage(mStageIndex + 1);
    setState(STATE_STAGE_START);
}

void MGWhacAMole::updateEndPopup() {
    if (!isEndingPopupClosed())
        return;
    destroyEndingPopup();
    reportPlayed(mWin);
    send(UPDATE_HUD);
    send(UPDATE_UI);
    send(CNotificationTask::EFFECT_STOP);
    setState(STATE_IDLE);
}

bool MGWhacAMole::isSuccess() const {
    // The last stage played answers for the whole game, because a failed stage is never followed
    // by another.
    return mStageCtl->getResult() == MGWhacAMoleStage::RESULT_SUCCESS;
}

void MGWhacAMole::onItemStateChange(const MGWhacAMoleNotificationData& change) {
    // A hit is paid when the target starts to leave, not at the tap, since the result is set only
    // then. A missed target also passes through this state, but with a failure, and pays nothing.
    const auto item = change.item();
    if (item && change.newState() == MGWhacAMoleItem::STATE_TARGET_OUT &&
        item->getResult() == MGWhacAMoleItem::RESULT_SUCCESS && item->getTargetDO())
        payHit(*item->getTargetDO());
}

void MGWhacAMole::payHit(const DisplayObject& target) {
    ++mHits;
    // `mHits` already counts this hit. It reaches the total only if no target was missed, so a
    // game that ends early never pays `lastHit`.
    const int prize = mHits >= MGWhacAMoleStage::getNumItems() ? mPrizes.lastHit : mPrizes.hitPrize.at(mStageIndex);
    mWin += prize;
    countWinTo(mWin);

    // The item has just set its target back to full size and its slide out has not moved yet, so
    // these are the bounds of the whole picture.
    const Rect bounds = target.boundsIn(mCanvas);
    const Point centre = bounds.center();
    const Point top = {centre.x, bounds.y};
    showWinEffects(mCanvas, mCanvas->localToGlobal(centre), centre);
    const auto text = pooled<EffectNotificationData>();
    text->type = SlotsEffectsList::SIMPLE_TEXT;
    text->container = mCanvas;
    text->time = SlotsEffectsConstants::MG_WIN_LENGTH;
    text->text = PKStringUtils::numberFormat(prize, 0);
    text->value = PRIZE_TEXT_PAUSE;
    text->beginPosition = mCanvas->localToGlobal(top);
    send(EFFECT_TEXTURE, text);

    showProgress();
}

void MGWhacAMole::showProgress() {
    // The cast keeps the division from being a whole-number one. After 6 hits of 24 this is 0.25,
    // and a bar 401 wide keeps a cover of ceil(300.75) = 301; after the 24th hit the cover's width
    // is 0.
    const double played = static_cast<double>(mHits) / MGWhacAMoleStage::getNumItems();
    AnimationClock& clock = Engine::current().clock();
    clock.removeTweens(*mProgressCover);
    clock.tween(mProgressCover, PROGRESS_MOVE_TIME).widthTo(std::ceil(mProgressWidth * (1 - played)));
}

void MGWhacAMole::showFeedback(std::optional<std::string> text, double hold, double delay, double fade) {
    if (!mFeedback)
        return;
    AnimationClock& clock = Engine::current().clock();
    const auto fadeIn = create<Tween>(mFeedback, fade);
    const auto fadeOut = create<Tween>(mFeedback, fade / 2);
    // The callbacks belong to the tweens and so take plain pointers; a shared one would let a
    // tween keep itself alive.
    const Tween* in = fadeIn.get();
    fadeIn->setDelay(delay).fadeTo(1);
    // The newest sequence to start cuts the older ones short, their pending fade-outs included.
    fadeIn->onStart(lifetime(), [this, in, text = std::move(text)] {
        AnimationClock& clock = Engine::current().clock();
        // Everything listed before this tween belongs to earlier calls. That includes a sequence
        // with a longer delay that has not started: it is dropped and never shows.
        while (!mFeedbackTweens.empty() && mFeedbackTweens.front().get() != in) {
            clock.remove(*mFeedbackTweens.front());
            mFeedbackTweens.pop_front();
        }
        mFeedback->setAlpha(0);
        if (text)
            mFeedback->setText(*text);
    });
    fadeIn->onComplete(lifetime(), [this, in] { forgetFeedbackTween(in); });
    // With the default times the text is in at 0.25, starts to fade at 1.25 and is gone at 1.375
    // seconds.
    fadeOut->setDelay(delay + fade + hold).fadeTo(0);
    fadeOut->onComplete(lifetime(), [this, out = fadeOut.get()] { forgetFeedbackTween(out); });
    // They are listed before they go on the clock, because the start callback looks for its own
    // tween in the list.
    mFeedbackTweens.push_back(fadeIn);
    mFeedbackTweens.push_back(fadeOut);
    clock.add(*fadeIn);
    clock.add(*fadeOut);
}

void MGWhacAMole::forgetFeedbackTween(const Tween* tween) {
    std::erase_if(mFeedbackTweens, [tween](const auto& kept) { return kept.get() == tween; });
}

void MGWhacAMole::stopFeedback() {
    // Without an engine there is no clock to take the tweens off, and the list is simply cleared.
    if (Engine::exists()) {
        for (const auto& tween : mFeedbackTweens)
            Engine::current().clock().remove(*tween);
    }
    mFeedbackTweens.clear();
}

} // namespace vespry
