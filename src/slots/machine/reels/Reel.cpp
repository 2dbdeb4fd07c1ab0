/*
 * Drives a column of symbol cells through a spin as a state machine: run, search for a stop,
 * brake, recoil, then either stall for another stop or play the closing effects. setState checks
 * each transition and does the work that goes with it; update moves the cells and starts the
 * brake, and from there each tween's completion leads to the next step. mFeed decides which symbol
 * enters at the top, mCells holds the pictures, and mFigureContainingTarget names the cell that
 * must come to rest. init must come before any use of the feed or the cells, and again after
 * destroy.
 */
#include "slots/machine/reels/Reel.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "core/config/Config.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/PKDebug.h"
#include "engine/animation/Tween.h"
#include "platform/Runtime.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/machine/MachineCues.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/ReelDefinition.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vespry {

namespace {

/// At full speed a symbol takes this long to cross the window: fifteen logic steps.
constexpr double CROSSING_MS = 15 * 16;
constexpr double BRAKE_DURATION = 0.13;
constexpr double RECOIL_DURATION = 0.1;
constexpr double SHAKE_DURATION = 0.4;
constexpr double SLIDE_DURATION = 0.4;
constexpr double SHAKE_REACH = 15;
constexpr double DELAY_SAVED_PER_OFFSET_ROW = 0.25;

/// Real-money machines have no bonus symbol.
constexpr int REAL_MONEY_SYMBOLS = 11;
constexpr char EASTER_EGG_PICTURE[] = "easter_egg";

// Turns any row outside the window into NO_ROW, so the feed gets either a real row or none.
int rowOrNone(int row) {
    return row >= 0 && row < Reel::ROWS ? row : ReelFeed::NO_ROW;
}

int reachable(int offset) {
    return std::clamp(offset, -Reel::MAX_OFFSET, Reel::MAX_OFFSET);
}

} // namespace

Reel::Reel(int width, int height)
    : mWidth(width),
      mHeight(height),
      mStopTween(create<Tween>()),
      mRecoilTween(create<Tween>()),
      mOffsetTween(create<Tween>()) {
    mCurrentNumbers.fill(-1);
    on(SlotsNotificationTask::POWERUP_END, [this] { removeReelEffects(); });
}

Reel::~Reel() = default;

void Reel::init(const MachineDefinition& machine, const MechanicDefinition& mechanic,
                const ReelDefinition& definition) {
    mSoundGroup = machine.getSoundGroup();
    mIsRealMoney = machine.isBetable();
    mWildSymbol = mechanic.getWildSymbol();
    const auto& drawn = mIsRealMoney ? definition.getDrawSequenceBetable() : definition.getDrawSequence();
    if (definition.getSequence().empty() || drawn.empty())
        throw std::invalid_argument("The reel " + definition.getSku() + " has an empty strip");

    const int symbolCount = mIsRealMoney ? REAL_MONEY_SYMBOLS : mechanic.getNumSymbols();
    mFeed.emplace(definition.getSequence(), drawn, mechanic, symbolCount);
    mCells.emplace(*this, mWidth, mHeight, machine.getAssetsGroup(), symbolCount);
    for (int index = 0; index < ReelCells::FIGURES_LENGTH; ++index)
        mCells->show(index, mFeed->drawnSymbol(index));
}

void Reel::destroy() {
    removeMessageCenter();
    removeReelEffects();
    removeChildren(true);
    mCells.reset();
    mFeed.reset();
}

void Reel::setReelTo(int target, int wildRow, int scatterRow, int bonusRow) {
    const ReelFeed::Stop window{.target = target, .wildRow = wildRow, .scatterRow = scatterRow, .bonusRow = bonusRow};
    for (int row = 0; row < ROWS; ++row)
        mCells->show(mCells->topIndex() + row, mFeed->symbolAtRow(window, row));
}

void Reel::setResult(int target, int offset, int wildRow, int scatterRow, int bonusRow, int delay, StopEffect effect,
                     bool stall) {
    // A positive offset shortens the delay and a negative one lengthens it, in proportion to its
    // clamped size.
    const ReelFeed::Stop stop{.target = target,
                              .offset = reachable(offset),
                              .wildRow = rowOrNone(wildRow),
                              .scatterRow = rowOrNone(scatterRow),
                              .bonusRow = rowOrNone(bonusRow),
                              .delay = delay - DELAY_SAVED_PER_OFFSET_ROW * reachable(offset),
                              .effect = effect};
    if (stall)
        mFeed->addStall(stop);
    else
        mFeed->setFinalStop(stop);
}

void Reel::setForcedResult(int top, int middle, int bottom, int delay, int offset) {
    mFeed->force({top, middle, bottom}, reachable(offset));
    // Set here directly, because the tutorial states skip takeNextStop, where other stops get
    // their delay.
    mStopDelay = delay;
}

void Reel::setState(State state) {
    // leaveStateFor still has to see the old state, so the new one is stored afterwards. A refused
    // request, including one for the present state, is logged and changes nothing.
    if (state != mState && leaveStateFor(state)) {
        mState = state;
        return;
    }
    PKDebug::log(PKDebug::CHANNEL_ERROR, "Reel : Could not find a proper transition from {} to {}",
                 static_cast<int>(mState), static_cast<int>(state));
}

bool Reel::leaveStateFor(State next) {
    const auto when = [this](bool allowed, void (Reel::*work)()) {
        if (allowed)
            (this->*work)();
        return allowed;
    };
    switch (mState) {
    case STATE_STOPPED:
        return when(next == STATE_RUNNING || next == STATE_TUTORIAL_RUNNING, &Reel::startSpin);
    case STATE_RUNNING:
    case STATE_STALLED:
        return when(next == STATE_SEARCHING_STOP, &Reel::takeNextStop);
    case STATE_TUTORIAL_RUNNING:
        return next == STATE_TUTORIAL_SEARCHING_STOP;
    case STATE_SEARCHING_STOP:
        return when(next == STATE_STOPPING, &Reel::startBrake);
    case STATE_TUTORIAL_SEARCHING_STOP:
        return when(next == STATE_TUTORIAL_STOPPING, &Reel::startBrake);
    case STATE_STOPPING:
    case STATE_TUTORIAL_STOPPING:
        if (next == STATE_POST_STOP_EFFECTS)
            mEffectsEnded = false;
        // Dropped only when the reel rests in it, so the next search gets the stop that follows.
        if (next == STATE_STALLED)
            mFeed->dropStall();
        return true;
    case STATE_POST_STOP_EFFECTS:
        return next != STATE_RUNNING;
    }
    return false;
}

void Reel::startSpin() {
    mFeed->setSkullMode(mEffects.contains(ReelEffectSkullMode::NAME));
    mCells->stopEffects();
    runAtFullSpeed();
}

void Reel::runAtFullSpeed() {
    // Points per millisecond: a window 480 high gives 480 / 240 = 2, or 32 points in a 16 ms step.
    // Set again after a stall, since braking has brought it to 0.
    mVelocity = mHeight / CROSSING_MS;
    // The old target cell will be reused for other symbols.
    mFigureContainingTarget.reset();
}

void Reel::takeNextStop() {
    mStopDelay = toInt(mFeed->beginSearch().delay);
    runAtFullSpeed();
}

void Reel::update(int dt) {
    mCells->update(dt);
    for (const auto& [name, effect] : mEffects)
        effect->logicUpdate(dt);
    std::erase_if(mEffects, [](const auto& entry) { return !entry.second->isAlive(); });

    // The multiplier scales movement, stop delay and tweens alike, while the cells and reel
    // effects above age by plain dt. At 0.5, a step of 16 ms moves the reel as 8 ms would.
    const double time = dt * mMaxVelocityAndDelayMultiplier;
    switch (mState) {
    case STATE_STOPPED:
        mEffectsEnded = true;
        break;
    case STATE_RUNNING:
    case STATE_TUTORIAL_RUNNING:
        advance(mVelocity * time, false);
        break;
    case STATE_SEARCHING_STOP:
    case STATE_TUTORIAL_SEARCHING_STOP:
        searchStop(time);
        break;
    case STATE_STOPPING:
    case STATE_TUTORIAL_STOPPING:
        advance(mVelocity * time, true);
        break;
    case STATE_STALLED:
    case STATE_POST_STOP_EFFECTS:
        break;
    }
    // Comes last, so a brake that searchStop has just started already advances in this step.
    for (Tween* tween : {mStopTween.get(), mRecoilTween.get(), mOffsetTween.get()})
        tween->advanceTime(toInt(time) / 1000.0);
}

void Reel::searchStop(double time) {
    mStopDelay = toInt(mStopDelay - time);
    if (mFigureContainingTarget && mStopDelay <= 0) {
        // A long step may carry the cell past the row; the recoil then brings it back.
        const double distanceLeft = restingY() - mCells->at(*mFigureContainingTarget).y();
        // With symbols 100 high, the brake starts once the target is less than 50 points short of
        // its place.
        if (distanceLeft < mCells->symbolHeight(*mFigureContainingTarget) / 2)
            setState(mState == STATE_SEARCHING_STOP ? STATE_STOPPING : STATE_TUTORIAL_STOPPING);
    }
    // Until the delay has run out the feed gives running symbols, so the target cannot enter
    // early.
    if (mVelocity != 0)
        advance(mVelocity * time, mStopDelay <= 0);
}

void Reel::advance(double distance, bool feedStop) {
    const int points = toInt(distance);
    // A cell is recycled to the top before the move, once the top one is within half a step of y
    // 0. At most one is recycled per call, so a step has to stay below a symbol's height.
    if (mCells->at(mCells->topIndex()).y() >= -points / 2.0) {
        const int index = mCells->recycle();
        const auto entry = feedStop ? mFeed->nextStopSymbol() : ReelFeed::Entry{mFeed->nextRunningSymbol()};
        mCells->show(index, entry.symbol);
        // Only the first target counts; the feed keeps supplying stop symbols after it.
        if (entry.isTarget && !mFigureContainingTarget)
            mFigureContainingTarget = index;
    }
    mCells->moveBy(points);
}

void Reel::startBrake() {
    // update keeps moving the cells by mVelocity, so lowering it to 0 is what brakes them.
    mStopTween->reset(this, BRAKE_DURATION, Easing::OUT).animate(mVelocity, 0).onComplete(lifetime(), [this] {
        startRecoil();
    });
    MachineCues::playSound(*this, SlotsSoundList::FX_REEL_STOP, mSoundGroup);
}

void Reel::startRecoil() {
    glideTo(*mRecoilTween, restingY(), RECOIL_DURATION, Easing::IN_OUT).onComplete(lifetime(), [this] {
        setState(mFeed->hasStall() ? STATE_STALLED : STATE_POST_STOP_EFFECTS);
    });
}

Tween& Reel::glideTo(Tween& tween, double y, double seconds, Easing easing) {
    const Figure& target = mCells->at(mFigureContainingTarget.value());
    return tween.reset(this, seconds, easing).run(target.y(), y, [this, &target](double wanted) {
        // Otherwise update would move the cells as well. Each step measures from the target's
        // present place, so what advance loses in rounding is made up in the next one.
        mVelocity = 0;
        advance(wanted - target.y(), true);
    });
}

void Reel::doStalledEffects() {
    if (mIsRealMoney)
        return;
    if (mFeed->effect() == EFFECT_ANCHOR)
        MachineCues::showAnchor(*this, stagePoint(0.5));
    else if (mFeed->effect() == EFFECT_TWIST)
        MachineCues::showTwister(*this, stagePoint(1), stagePoint(0));
}

void Reel::startPostSpinsEffects() {
    if (mIsRealMoney || mFeed->offset() == 0) {
        mEffectsEnded = true;
        return;
    }
    startShake();
    MachineCues::playSound(*this, SlotsSoundList::FX_POWERUP_QUAKE, ResourceConstants::GROUP_SOUND);
    MachineCues::raiseDust(*this, sharedFrom(this), stagePoint(1));
    MachineCues::raiseDust(*this, sharedFrom(this), stagePoint(0));
    MachineCues::shakeCamera(*this);
}

void Reel::startShake() {
    const double home = x();
    const auto shake = [this, home](double strength) {
        // The cube makes the shake fade fast: at strength 0.5 the reach is 15 * 0.125, about 1.9
        // points, and at 0 the reel is back home.
        setX(home + Runtime::current().random().between(-SHAKE_REACH, SHAKE_REACH) * std::pow(strength, 3));
    };
    mOffsetTween->reset(this, SHAKE_DURATION).run(1, 0, shake).onComplete(lifetime(), [this] { startSlide(); });
}

void Reel::startSlide() {
    // Each offset row moves the target by twice restingY: from 80, offset 1 leads to -80 and
    // offset -1 to 240.
    const double y = restingY() * (1 - 2 * mFeed->offset());
    glideTo(*mOffsetTween, y, SLIDE_DURATION, Easing::OUT_BACK).onComplete(lifetime(), [this] {
        mEffectsEnded = true;
    });
}

Point Reel::stagePoint(double share) const {
    return localToGlobal({mCells->symbolWidth() / 2, mHeight * share});
}

std::shared_ptr<Figure> Reel::setEffectOnRow(Figure::Effect kind, int row) {
    // After the slide the window begins offset cells away from the target. Without a target, the
    // top cell takes its place.
    Figure& cell = mCells->at(mFigureContainingTarget.value_or(mCells->topIndex()) + mFeed->offset() + row);
    // Stopping first restores the scale, which a new bounce takes as its original.
    cell.stopEffect(kind);
    cell.setEffect(kind, SlotsEffectsConstants::REEL_EFFECT);
    return sharedFrom(&cell);
}

void Reel::changeReelVelocity(double multiplier, int duration) {
    addEffect(ReelEffectSpeedChange::NAME, std::make_unique<ReelEffectSpeedChange>(*this, multiplier, duration));
}

void Reel::setSkullMode(int duration) {
    addEffect(ReelEffectSkullMode::NAME, std::make_unique<ReelEffectSkullMode>(*this, duration));
}

void Reel::addEffect(std::string_view name, std::unique_ptr<ReelEffect> effect) {
    std::unique_ptr<ReelEffect>& held = mEffects[name];
    // One effect per name: a repeated one replaces the old and does not stack.
    if (held)
        held->removeEffect();
    held = std::move(effect);
}

void Reel::removeReelEffects() {
    for (const auto& [name, effect] : mEffects)
        effect->removeEffect();
    mEffects.clear();
}

void Reel::addMagicNumber(int lines) {
    // Drops the oldest number and frees the last place for the new one.
    std::shift_left(mCurrentNumbers.begin(), mCurrentNumbers.end(), 1);
    mCurrentNumbers.back() = lines;
    if (!Config::BROWSER || mCurrentNumbers != MAGIC_NUMBERS)
        return;
    mIsEasterEgg = true;
    if (const auto egg = CResourceMng::getInstance().getTexture(EASTER_EGG_PICTURE, ResourceConstants::GROUP_COMMON))
        mCells->swapPicture(mWildSymbol, egg);
}

} // namespace vespry
