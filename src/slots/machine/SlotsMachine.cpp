/*
 * Drives one slot machine through its spins as a state machine that extendedUpdate() steps.
 * SPIN_START takes the stake and sets the reels running, SERVER_NEXT_SPIN supplies the outcome
 * that becomes mCurrentSpin, and once the reels stand the spin is settled, reported and celebrated
 * until the next one starts. Tutorial and real-money spins take the same path, but their reels run
 * in STATE_TUTORIAL_RUNNING and their outcome is forced. mVisit holds the state that the helper
 * objects share. The load steps in getTokenList() must have made the canvas, the bonus round and
 * the cabinet before the handlers use them.
 */
#include "slots/machine/SlotsMachine.h"

#include "base/Log.h"
#include "core/builder/CResourceToken.h"
#include "core/builder/ServerCommunicationToken.h"
#include "core/config/Config.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "platform/Runtime.h"
#include "platform/time/Clock.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/machine/MachineCabinet.h"
#include "slots/machine/MachineCues.h"
#include "slots/machine/ReelStops.h"
#include "slots/machine/SlotsLayoutComposer.h"
#include "slots/machine/SpinReport.h"
#include "slots/machine/reels/Reel.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/PowerupDefinitionMng.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

constexpr char RESOURCES_GROUP[] = "slots_common";
// Counted per winning line when lines are shown one by one, so three lines take three times as
// long.
constexpr int CELEBRATION_MS = WinPresentation::ONE_LINE_CELEBRATION_TIMER;

// What a connector sends in place of an answer
constexpr char LOCAL_SOURCE[] = "content";
constexpr char TUTORIAL_SOURCE[] = "tutorial";
constexpr char REAL_MONEY_SOURCE[] = "betable";

std::int64_t nowMs() {
    return Runtime::current().clock().nowMs();
}

} // namespace

SlotsMachine::SlotsMachine() : CDrawable(SlotsComponentName::SLOT_MACHINE) {
    mVisit.machine = PersistenceFacade::getInstance().getGame();
    on(SET_MACHINE_READY, [this] { becomeReady(); });
    on(SPIN_START, &SlotsMachine::onSpinStart);
    on(SERVER_NEXT_SPIN, &SlotsMachine::onOutcome);
    on(SERVER_PROFILE_PROCESSED, [this] {
        // A newer balance of the server's, which holds the running spin already.
        if (mCoinsAtAnswer) {
            // Both values move together, so settleBalance() later adds only what the coins gain
            // from here on. Outside the time between an answer and the stop, mCoinsAtAnswer is
            // empty and nothing is touched.
            mCoinsAtAnswer = mVisit.player().getCoins();
            mCurrentSpin->finalBalance = *mCoinsAtAnswer;
        }
    });
    on(POWERUP_USE, &SlotsMachine::onPowerupUse);
    on(POWERUP_END, [this] { mCabinet->coolDown(); });
    on(MINIGAME_START, [this] { mBonus->giveWay(*mCanvas); });
    on(MINIGAME_END, [this] { onMinigameEnd(); });
    on(ACTION_DISABLE_CELEBRATIONS,
       [this](const CNotificationData& data) { mCelebrationsDisabled = data["disable"].truthy(); });
    on(ACTION_SET_TUTORIAL_MODE,
       [this](const CNotificationData& data) { mVisit.state().setTutorialMode(data["value"].truthy()); });
    on(CHANGE_LINES, [this] { onLinesChanged(); });
}

SlotsMachine::~SlotsMachine() = default;

void SlotsMachine::extendedInit() {
    CDrawable::extendedInit();
    mResourcesMng->load(SpinsSystem::TUTORIAL_FILE);
}

// The steps build on each other: the cabinet is drawn into mCanvas, initTutorial() needs the
// mechanic that buildCabinet() looks up, and the opening window can come from mSpinSystem, which
// has to be initialised by then.
TokenList SlotsMachine::getTokenList() {
    TokenList steps;
    steps.add<CResourceToken>().then([this] {
        send(SPIN_ZERO);
        mCanvas = create<Sprite>();
        mCanvas->setName("MACHINE");
        mBonus = std::make_unique<BonusRound>(mVisit);
    });
    steps.add().then([this] { buildCabinet(); });
    steps.add().after(SlotsComponentName::SLOT_MACHINE_SCREEN).then([this] {
        mSpinSystem.setSkin(mVisit.machine->getAssetsGroup());
        mSpinSystem.init();
        mSpinSystem.initTutorial(*mVisit.mechanic);
    });
    steps.add<ServerCommunicationToken>(PersistenceFacade::getInstance().getExternalConnector(), SPIN_ZERO, "zero")
        .then([this](ServerCommunicationToken& token) { showOpeningWindow(token.getData()); });
    return steps;
}

void SlotsMachine::buildCabinet() {
    mVisit.mechanic = findDef<MechanicDefinition>(mVisit.machine->getMechanicSku());
    // A machine cannot run without its mechanic: later code dereferences it, so loading stops here
    // with an error that names the sku.
    if (!mVisit.mechanic)
        throw std::runtime_error("There is no mechanic " + mVisit.machine->getMechanicSku());
    SlotsLayoutComposer composer(MachineDefinition::SINGLE_PLAYER, RESOURCES_GROUP);
    mCabinet = std::make_unique<MachineCabinet>(*mCanvas, composer, mVisit, messageCenter());
}

void SlotsMachine::showOpeningWindow(const Value& reply) {
    const bool isLocal = reply["ares"] == Value(LOCAL_SOURCE);
    const auto spin = readSpin(isLocal ? reply["ares"] : reply);
    // A window made locally tells no balance. With NOT_A_NUMBER in its place, configureReels()
    // leaves the player's coins as they are.
    if (spin && isLocal)
        spin->finalBalance = spin->finalXPBalance = NOT_A_NUMBER;
    // configureReels() dereferences its argument, so an answer that readSpin() rejects is replaced
    // by a blank window.
    configureReels(spin ? spin : ReelStops::blankSpin(mVisit));
    // Free spins left from an earlier visit, or from a spin that the game did not live to show, are announced
    // before they start, and the controls take up the wager that won them.
    if (!isLocal && mVisit.state().freeSpins > 0) {
        mVisit.state().freeSpinsLines = reply["freespinsLines"].toInt();
        mVisit.state().freeSpinsBet = reply["freespinsBet"].toText();
        mAutoPlay.announceAtNextStep();
    }
    if (reply["powup"].truthy())
        mVisit.player().mNextPowerup = reply["powup"].toText();
}

// Indexes the spin's lists by the machine's reels, so the spin must have at least as many entries.
// The wallet of a betable machine is kept elsewhere, hence neither coins nor XP are set for it.
void SlotsMachine::configureReels(std::shared_ptr<Spin> spin) {
    for (std::size_t i = 0; i < reels().size(); ++i)
        reels()[i]->setReelTo(spin->row0.at(i), spin->wilds[i], spin->scatters[i], spin->bonus[i]);
    mVisit.state().freeSpins = std::max(toInt(spin->freeSpins), 0);
    if (!mVisit.machine->isBetable()) {
        if (!std::isnan(spin->finalBalance))
            mVisit.player().setCoins(spin->finalBalance);
        mVisit.player().setXP(spin->finalXPBalance);
    }
    mCurrentSpin = std::move(spin);
    send(UPDATE_HUD);
}

void SlotsMachine::extendedBegin() {
    CDrawable::extendedBegin();
    Engine::current().stage().setColor(mVisit.machine->getBackgroundColor());
    // Each visit begins with auto-spin off, whatever the saved state says.
    mVisit.state().autoSpin = false;
}

void SlotsMachine::extendedUnbuild() {
    // The bonus round and the cabinet work on mVisit and the canvas, so they go first. The reels
    // are destroyed next, and the canvas is released last.
    mBonus = nullptr;
    mCabinet = nullptr;
    mPresentation.dropPendingEffects();
    for (const auto& reel : reels())
        reel->destroy();
    mVisit.reels.clear();
    releaseCanvas();
}

void SlotsMachine::extendedUpdate(int dt) {
    // Time left over is carried to the next frame. A frame of 40 ms gives two steps of 16 and
    // leaves 8; the comparison is strict, so exactly 16 ms waits for the next frame.
    if (Config::USE_FIXED_TIME_STEP) {
        for (mAccumulatedTime += dt; mAccumulatedTime > FIXED_STEP; mAccumulatedTime -= FIXED_STEP)
            step(FIXED_STEP);
    } else {
        step(dt);
    }
    mPresentation.update(dt);
}

void SlotsMachine::step(int dt) {
    logicUpdateFSM();
    for (const auto& reel : reels())
        reel->update(dt);
}

// Runs ahead of the reels' own update in each step, so it judges the reel states that the previous
// step left behind.
void SlotsMachine::logicUpdateFSM() {
    switch (mFsmState) {
    case STATE_REELS_READY:
        // A pending bonus holds back free spins and auto-spins until it is over.
        if (!mBonus->isPending())
            mAutoPlay.step(messageCenter());
        break;
    case STATE_REELS_SPINNING:
        awaitReels();
        break;
    case STATE_REELS_POST_SPIN_EFFECTS:
        if (std::ranges::all_of(reels(), &Reel::allEffectsEnded))
            onStopReels();
        break;
    case STATE_REELS_CELEBRATING_PRESENTATION:
        doCelebrationsShowAllLines();
        break;
    case STATE_REELS_CELEBRATING:
        doCelebrations();
        break;
    case STATE_REELS_BONUS:
        break;
    }
}

// Acts only when no reel is moving freely any more. With five reels, three stopped and one
// stalled, it goes on waiting. If all have stopped, the post-spin effects begin; if even one has
// stalled, every reel is sent to look for its stop again and the machine stays in
// STATE_REELS_SPINNING, so this check runs once more for the final stop.
void SlotsMachine::awaitReels() {
    const auto stopped = std::ranges::count(reels(), Reel::STATE_POST_STOP_EFFECTS, &Reel::getState);
    const auto stalled = std::ranges::count(reels(), Reel::STATE_STALLED, &Reel::getState);
    if (stopped + stalled < std::ssize(reels()))
        return;
    if (stalled == 0) {
        setFsmState(STATE_REELS_POST_SPIN_EFFECTS);
        for (const auto& reel : reels())
            reel->startPostSpinsEffects();
        return;
    }
    for (const auto& reel : reels()) {
        reel->doStalledEffects();
        reel->setState(Reel::STATE_SEARCHING_STOP);
    }
}

void SlotsMachine::onStopReels() {
    // runReels() refuses to start while isSpinning() holds, so this state must be left before the
    // report reaches its listeners.
    setFsmState(STATE_REELS_CELEBRATING_PRESENTATION);
    // Before the report, so that whoever hears it may start the next spin at once.
    for (const auto& reel : reels())
        reel->setState(Reel::STATE_STOPPED);
    // Must come before the report, which reads finalBalance from the spin.
    settleBalance();
    const SpinReport report(mVisit, *mCurrentSpin);
    report.announce();
    // Constructing the report has already used up this free spin and added those won, so the count
    // tested here is the one for the next spin.
    if (mVisit.state().freeSpins == 0 && !mVisit.state().currentPowerup)
        MachineCues::playMusic(*this, SlotsSoundList::MUSIC_AMBIENT, mVisit.machine->getSoundGroup());
    report.track(mIsMaxBet);
    // Starts the clock for showing all lines together; decideSequel() is asked once CELEBRATION_MS
    // has passed.
    mFirstTimeALineWasShown = nowMs();
}

void SlotsMachine::doCelebrationsShowAllLines() {
    const std::int64_t now = nowMs();
    if (now >= mFirstTimeALineWasShown + CELEBRATION_MS && decideSequel(now))
        return;
    if (!mCelebrationsDisabled && !mBonus->isPlaying())
        mPresentation.showAllLines(*mCurrentSpin, now);
}

// Runs again in each step for as long as it returns false, which happens when celebrations are on,
// there is at most one winning line and no free spin or auto-spin is to follow. The win then stays
// on show until something else starts a spin.
bool SlotsMachine::decideSequel(std::int64_t now) {
    const MachinePersistence& state = mVisit.state();
    const int lines = static_cast<int>(mCurrentSpin->winningLines.size());
    // The bonus is its own entry in winningLines, so more than one entry means other wins to show
    // first. With three entries the bonus is delayed by three times CELEBRATION_MS; alone it gets
    // no delay. The test of isPending() keeps a repeated call from winning a bonus that is still
    // waiting.
    if (mCurrentSpin->winsOn(Spin::BONUS_LINE) && !mBonus->isPending()) {
        if (lines > 1)
            setFsmState(STATE_REELS_BONUS);
        mBonus->win(*mCurrentSpin, lines > 1 ? lines * CELEBRATION_MS : 0);
    }

    // Free spins skip the showing line by line, so that they follow one another without that wait.
    const bool lineByLine = !mCelebrationsDisabled && lines > 1 && state.freeSpins == 0;
    const bool spinsOn = state.freeSpins > 0 || (state.autoSpin && !mBonus->isPlaying());
    if (!lineByLine && !spinsOn && !mCelebrationsDisabled)
        return false;
    if (mFreeSpinsPopupMustShow && !mCelebrationsDisabled)
        mAutoPlay.announceFreeSpins(messageCenter());
    mPresentation.removeLines();
    setFsmState(lineByLine ? STATE_REELS_CELEBRATING : STATE_REELS_READY);
    // doCelebrations() measures its round from this moment, not from the end of the spin.
    mFirstTimeALineWasShown = now;
    return true;
}

void SlotsMachine::doCelebrations() {
    const std::int64_t now = nowMs();
    const bool allShown = now >= mFirstTimeALineWasShown + std::ssize(mCurrentSpin->winningLines) * CELEBRATION_MS;
    // Once every line has had its turn, the machine becomes ready only if a bonus, a free spin or
    // an auto-spin is waiting. Otherwise the lines go on in a cycle, from which runReels() can
    // still start a new spin.
    if (allShown && (mCurrentSpin->isBonus || mVisit.state().freeSpins > 0 || mVisit.state().autoSpin)) {
        mPresentation.removeLines();
        setFsmState(STATE_REELS_READY);
    } else {
        mPresentation.showNextLine(*mCurrentSpin, now);
    }
}

void SlotsMachine::onSpinStart(const CNotificationData& data) {
    // The wager is placed before the reels start; its result is collected when the answer arrives
    // in onOutcome().
    if (Config::USE_BETABLE && mVisit.machine->isBetable())
        mRealMoney.place();
    mPresentation.removeLines();
    runReels();
    mIsMaxBet = data["isMaxbet"].truthy();
    // In the tutorial no server is asked. The machine answers itself, and only after runReels(),
    // because onOutcome() ignores an answer for reels that are not running.
    if (mVisit.state().getTutorialMode())
        send(SERVER_NEXT_SPIN, {{"data", TUTORIAL_SOURCE}});
}

void SlotsMachine::runReels() {
    mPresentation.dropPendingEffects();
    if (isSpinning() || mFsmState == STATE_REELS_BONUS)
        return;
    const MachinePersistence& state = mVisit.state();
    const bool isRealMoney = mVisit.machine->isBetable();
    // The running state records which kind of answer the reels wait for, and onOutcome() compares
    // it with the answer that comes.
    for (const auto& reel : reels())
        reel->setState(state.getTutorialMode() || isRealMoney ? Reel::STATE_TUTORIAL_RUNNING : Reel::STATE_RUNNING);
    setFsmState(STATE_REELS_SPINNING);
    mPresentation.beginSpin();
    // Free spins and real-money spins cost no coins. The stake is remembered because onOutcome()
    // gives it back if the answer is of no use.
    mStake = state.freeSpins < 1 && !isRealMoney ? state.getBet() : 0;
    mVisit.player().addCoins(-mStake);
    send(RUN_REELS);
    playSpinMusic();
}

void SlotsMachine::playSpinMusic() {
    const MachinePersistence& state = mVisit.state();
    if (state.currentPowerup)
        return;
    if (state.freeSpins == 0)
        MachineCues::playMusic(*this, SlotsSoundList::MUSIC_SPIN, mVisit.machine->getSoundGroup(), true);
    else if (mCurrentSpin->freeSpins == state.freeSpins)
        MachineCues::playMusic(*this, SlotsSoundList::MUSIC_SPIN_FAST, mVisit.machine->getSoundGroup(), true);
}

void SlotsMachine::onOutcome(const CNotificationData& data) {
    const Value& answer = data["data"];
    const bool isTutorial = answer == Value(TUTORIAL_SOURCE);
    const bool isForced = isTutorial || (Config::USE_BETABLE && answer == Value(REAL_MONEY_SOURCE));
    // Reels that are not waiting for it have their outcome already: this one is a repeat, or belongs to an earlier
    // visit.
    if (reels().front()->getState() != (isForced ? Reel::STATE_TUTORIAL_RUNNING : Reel::STATE_RUNNING))
        return;

    const MachinePersistence& state = mVisit.state();
    std::shared_ptr<Spin> spin;
    if (isForced) {
        const auto forced =
            isTutorial ? std::shared_ptr<ForcedSpin>(mSpinSystem.getNextTutorialSpin()) : mRealMoney.collect();
        // Forced outcomes get their stops here; the others go through ReelStops::schedule() below.
        ReelStops::force(mVisit, *forced);
        spin = forced;
    } else {
        spin = readSpin(answer);
    }
    // SpinReport applies the power-up noted on the spin, so one that starts or ends while the
    // reels are stopping does not change what this spin pays.
    if (spin && state.currentPowerup)
        spin->powerupSku = state.currentPowerup->getSku();
    if (!spin) {
        // The reels stop on nothing and the stake goes back; the next good answer brings the server's balance.
        spin = ReelStops::blankSpin(mVisit);
        // With 1000 coins and a bet of 50 the player has 950 now, and the spin ends with 1000
        // again. A free spin has a stake of 0, so nothing is added.
        spin->finalBalance = mVisit.player().getCoins() + mStake;
    }
    if (!isForced)
        ReelStops::schedule(*this, mVisit, *spin);

    // Only the win that begins a series of free spins is announced. The count goes down when the
    // spin ends, so it is still 1 during the last free spin, and winning more then adds to the
    // series without a popup.
    mFreeSpinsPopupMustShow = toInt(spin->freeSpins) > 0 && state.freeSpins == 0 && !state.currentPowerup;
    // Left empty when the spin tells no balance; SpinReport then works one out from the player's
    // coins.
    mCoinsAtAnswer = std::isnan(spin->finalBalance) ? std::nullopt : std::optional(mVisit.player().getCoins());
    mCurrentSpin = spin;
    send(SPIN_CREATED, {{"spin", spin}});
}

void SlotsMachine::settleBalance() {
    // The server told the balance as it stood when it answered; what came to the player's balance since, such as a
    // purchase, the server booked after it.
    if (const auto coins = std::exchange(mCoinsAtAnswer, std::nullopt))
        mCurrentSpin->finalBalance += mVisit.player().getCoins() - *coins;
}

// Too few reels would leave the loops over reels() without entries, so such a spin counts as
// unusable. Surplus reels are accepted. Callers have to handle null.
std::shared_ptr<Spin> SlotsMachine::readSpin(const Value& answer) {
    const int reelCount = static_cast<int>(reels().size());
    if (answer == Value(LOCAL_SOURCE))
        return mSpinSystem.getNextSpin(reelCount);
    try {
        auto spin = SpinsSystem::getSpinFromObject(answer);
        if (spin->reels < reelCount)
            throw SpinError("The spin has too few reels");
        return spin;
    } catch (const SpinError& error) {
        Log::warning("The server's answer is of no use. {}", error.what());
        return nullptr;
    }
}

void SlotsMachine::onPowerupUse(const CNotificationData& data) {
    mPresentation.removeLines();
    // A local reply names no sku, so the power-up that the opening window left in mNextPowerup is
    // used.
    processPowerup(data["data"] == Value(LOCAL_SOURCE) ? mVisit.player().mNextPowerup : data["sku"].toText());
    mCabinet->heatUp();
}

// An unknown sku or an effect that is not listed here leaves the reels alone; multipliers and
// refunds take effect in SpinReport.
void SlotsMachine::processPowerup(std::string_view sku) {
    const auto powerup = findDef<PowerupDefinition>(sku);
    if (!powerup)
        return;
    const std::string& effect = powerup->getEffect();
    const auto parameter = [&](std::string_view key) { return Value(powerup->getParamValue(key)).toNumber(0); };
    for (const auto& reel : reels()) {
        // A factor of 2 passes 0.5 on to the reel. The check for a positive factor also prevents a
        // division by zero when the parameter is missing and reads as 0.
        if (effect == PowerupDefinitionMng::POWERUP_EFFECT_SLOW && parameter("factor") > 0)
            reel->changeReelVelocity(1 / parameter("factor"));
        else if (effect == PowerupDefinitionMng::POWERUP_EFFECT_TURBO)
            reel->changeReelVelocity(parameter("freespins") + 1);
        else if (effect == PowerupDefinitionMng::POWERUP_EFFECT_SKULL)
            reel->setSkullMode();
        else if (effect == PowerupDefinitionMng::POWERUP_EFFECT_FREEZE)
            reel->freeze(powerup->getCooldown());
    }
}

void SlotsMachine::stopReel(int reel, int target, int offset, int wildRow, int scatterRow, int bonusRow, int delay,
                            Reel::StopEffect effect, bool stall) {
    // at() throws for a reel that does not exist.
    mVisit.reels.at(reel)->setResult(target, offset, wildRow, scatterRow, bonusRow, delay, effect, stall);
}

void SlotsMachine::onLinesChanged() {
    for (const auto& reel : reels())
        reel->addMagicNumber(mVisit.state().betLines);
    // Every reel has to agree before the easter egg is announced.
    if (std::ranges::all_of(reels(), &Reel::getEasterEgg))
        MachineCues::announceEasterEgg(*this, mCanvas);
}

void SlotsMachine::onMinigameEnd() {
    mPresentation.removeLines();
    becomeReady();
    mBonus->finish(*mCanvas);
}

void SlotsMachine::becomeReady() {
    if (!isSpinning())
        setFsmState(STATE_REELS_READY);
}

// The post-spin effects still count as spinning, because onStopReels() has yet to settle and
// report the spin; becoming ready at that point would skip both.
bool SlotsMachine::isSpinning() const {
    return mFsmState == STATE_REELS_SPINNING || mFsmState == STATE_REELS_POST_SPIN_EFFECTS;
}

} // namespace vespry
