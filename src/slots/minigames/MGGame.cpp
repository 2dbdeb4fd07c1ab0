/*
 * Carries what the bonus games have in common: the canvas, backdrop and win display, the popups
 * before and after play, and the report of the result. MINIGAME_START stores the bonus's values
 * and fades the backdrop in; MINIGAME_BEGIN then hands over to the game through onBegin. The game
 * ends by calling reportSkipped or reportPlayed, which fade the backdrop out and send
 * MINIGAME_END. A machine without a layout for the game runs through the same notifications but
 * builds nothing and pays the skip amount.
 */
#include "slots/minigames/MGGame.h"

#include "base/Numbers.h"
#include "core/builder/CResourceToken.h"
#include "core/config/EmbeddedAssets.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CNumberField.h"
#include "core/notification/CNotificationTask.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKDebug.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "platform/Runtime.h"
#include "platform/time/Timers.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/machine/MachineCues.h"
#include "slots/minigames/PopupMGEnding.h"
#include "slots/minigames/PopupMGOpening.h"
#include "slots/notification/EffectNotificationData.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/common.h"

#include <algorithm>
#include <stdexcept>

namespace vespry {

using namespace SlotsNotificationTask;

MGGame::MGGame(std::string name, std::string layoutPrefix, MGStart defaults)
    : CDrawable(std::move(name)), mLayoutPrefix(std::move(layoutPrefix)), mDefaults(defaults) {
    on(MINIGAME_START, &MGGame::start);
    on(MINIGAME_BEGIN, &MGGame::begin);
}

MGGame::~MGGame() = default;

void MGGame::extendedInit() {
    CDrawable::extendedInit();
    mLayer = CLayerMng::LAYER_MINI_GAME;
    mMachine = PersistenceFacade::getInstance().getGame();
    if (!mMachine)
        throw std::logic_error(getName() + ": The current machine definition is not valid");
    mMachineName = mMachine->getAssetsGroup();
    mSkin = mMachine->getMinigameGroup();
    // The answer steers makeSteps, start and begin, so it has to be known before they run.
    mHasLayout = EmbeddedAssets::hasLayout(mLayoutPrefix + mMachineName);
    if (!mHasLayout)
        PKDebug::log(getName(), "There is no layout {}{}: each bonus counts as skipped", mLayoutPrefix, mMachineName);

    mCanvas = create<Sprite>();
    mCanvas->setName("minigame");
    mHud = create<Sprite>();
    mHud->setName("minigame_hud");
    // The win display starts out invisible and takes no touches.
    mHud->setAlpha(0);
    mHud->setTouchable(false);
}

void MGGame::extendedBegin() {
    sendBackdrop(CNotificationTask::ADD_CHILD_IN_LAYER);
    CDrawable::extendedBegin();
}

void MGGame::extendedEnd() {
    CDrawable::extendedEnd();
    sendBackdrop(CNotificationTask::REMOVE_CHILD_IN_LAYER);
}

// Each member is emptied before its object is destroyed, so code that runs during the destruction
// finds null, and a second call finds nothing to do.
void MGGame::extendedUnbuild() {
    if (const auto popup = std::exchange(mPopupOpening, nullptr))
        popup->destroy();
    destroyEndingPopup();
    if (const auto backdrop = std::exchange(mBackdrop, nullptr))
        backdrop->removeFromParent(true);
    releaseCanvas();
    mHud = nullptr;
    mTotalWinNF = nullptr;
}

// Turns the build steps into tokens: the first goes with the resource token, the last waits for
// the slot machine, and those between get plain tokens. Of four steps, the second and third are
// plain. At least two are needed, as a lone step would be both first and last and be attached
// twice.
TokenList MGGame::makeSteps(std::vector<std::function<void()>> steps) const {
    // Without a layout the steps do nothing, but the list keeps its length and its dependency on
    // the slot machine.
    if (!mHasLayout)
        std::ranges::fill(steps, [] {});
    TokenList tokens;
    tokens.add<CResourceToken>().then(steps.front());
    for (std::size_t i = 1; i + 1 < steps.size(); ++i)
        tokens.add().then(steps[i]);
    tokens.add().after(SlotsComponentName::SLOT_MACHINE).then(steps.back());
    return tokens;
}

// Comes before buildWinFrame and buildWinCounter, which take their parts from this composer. The
// backdrop is optional, hence the null checks wherever it is used, and it stays transparent until
// start fades it in.
void MGGame::buildComposer() {
    mComposer = std::make_unique<CLayoutComposer>(mLayoutPrefix + mMachineName, mSkin);
    if (mComposer->areaExist("backdrop")) {
        mBackdrop = mComposer->getImageWithoutPooling("backdrop");
        mBackdrop->setAlpha(0);
    }
}

void MGGame::buildWinFrame() {
    mHud->addChild(mComposer->getTiledSprite("area_win", {}, CResourceConstants::GROUP_POPUPS));
}

// Must have run before countWinTo or showWinEffects, which use the number field without a check.
void MGGame::buildWinCounter() {
    mHud->addChild(mComposer->getTextField("text_win", CTextMng::getInstance().getText(TextIDs::TID_GEN_BONUS_TITLE)));
    mTotalWinNF = mHud->addChild(mComposer->getNumberField("text_win_value", 0, 0));
}

void MGGame::start(const CNotificationData& data) {
    // Beginning from the defaults each time keeps the values of an earlier bonus out of this one.
    // They are read even without a layout, because reportSkipped needs the bet and the skip
    // amount.
    mStart = mDefaults;
    mStart.read(data);
    if (!mHasLayout)
        return;
    fadeBackdropTo(1);
    onStart();
}

void MGGame::begin() {
    if (mHasLayout) {
        onBegin();
        return;
    }
    // Later, not inside the reels' fade that sent the begin and that the end stops.
    Runtime::current().timers().after(lifetime(), 0, [this] {
        reportSkipped();
        send(CNotificationTask::EFFECT_STOP);
        send(UPDATE_HUD);
    });
}

void MGGame::buildOpeningPopup(MGProgressBuilder buildProgress) {
    mPopupOpening = create<PopupMGOpening>(mMachineName, mSkin, std::move(buildProgress));
    mPopupOpening->setMessageCenter(messageCenter());
}

void MGGame::showOpeningPopup() {
    mPopupOpening->restart();
    enqueueCentered(*mPopupOpening);
}

// Meant to be asked repeatedly while the opening popup is up. The skip button counts only once the
// popup has closed; until then the answer is PENDING. The popup must have been built.
MGGame::IntroChoice MGGame::introChoice() const {
    if (mPopupOpening->getState() != CPopup::STATE_CLOSED)
        return IntroChoice::PENDING;
    return mPopupOpening->getSkipPressed() ? IntroChoice::SKIP : IntroChoice::PLAY;
}

// The win and the kind of ending are fixed when the popup is created, so each ending needs a new
// one and the previous one goes first.
void MGGame::buildEndingPopup(double win, bool goodEnding) {
    destroyEndingPopup();
    mPopupEnding = create<PopupMGEnding>(mMachineName, mSkin, mStart.symbols, win, mStart.multiplier, goodEnding);
    mPopupEnding->setMessageCenter(messageCenter());
}

void MGGame::showEndingPopup() {
    enqueueCentered(*mPopupEnding);
    send(UPDATE_HUD);
    send(UPDATE_UI);
}

// False also when no ending popup exists, so a game waiting on this does not move on before one
// has been built and closed.
bool MGGame::isEndingPopupClosed() const {
    return mPopupEnding && mPopupEnding->getState() == CPopup::STATE_CLOSED;
}

void MGGame::destroyEndingPopup() {
    if (const auto popup = std::exchange(mPopupEnding, nullptr))
        popup->destroy();
}

void MGGame::enqueueCentered(CPopup& popup) {
    popup.centerOnScreen();
    popup.enqueue(*this);
}

// The skip amount goes out as it is, without the multiplier. Unlike reportPlayed, this neither
// marks the bonus as completed nor asks for experience points to be computed.
void MGGame::reportSkipped() {
    fadeBackdropTo(0);
    send(MINIGAME_END, {{"reward", mStart.skipAmount}, {"bet", mStart.bet}, {"notifyServer", true}});
}

// Takes the win before the multiplier. The product is converted, not the win: 2.5 with multiplier
// 2 pays 5, which converting first would miss.
void MGGame::reportPlayed(double win) {
    fadeBackdropTo(0);
    send(
        MINIGAME_END,
        {{"reward", toInt(win * mStart.multiplier)}, {"bet", mStart.bet}, {"notifyServer", true}, {"completed", true}});
    send(PROFILE_XP_COMPUTE);
}

void MGGame::playSound(std::string_view name) {
    MachineCues::playSound(*this, name, mMachine->getSoundGroup());
}

void MGGame::playMusic(std::string_view name) {
    MachineCues::playMusic(*this, name, mMachine->getSoundGroup());
}

// One notification object serves all three sends and is changed between them. The rays and the
// explosion appear at the given place, or at the position the object already has if there is none;
// the last effect flies from the starting point to the win counter.
void MGGame::showWinEffects(const std::shared_ptr<Sprite>& container, Point from, std::optional<Point> place) {
    const auto effect = pooled<EffectNotificationData>();
    effect->container = container;
    effect->time = SlotsEffectsConstants::MG_WIN_LENGTH;
    if (place)
        effect->beginPosition = *place;
    effect->type = SlotsEffectsList::GOD_RAYS;
    send(EFFECT_TEXTURE, effect);

    effect->type = SlotsEffectsList::PS_EXPLOSION;
    send(EFFECT_PARTICLE_SYSTEM, effect);

    effect->type = SlotsEffectsList::PS_WINNER;
    effect->beginPosition = from;
    // The field's centre is known in its own coordinates and has to be turned into global ones for
    // the effect to find it.
    effect->endPosition = mTotalWinNF->localToGlobal(mTotalWinNF->localBounds().center());
    send(EFFECT_PARTICLE_SYSTEM, effect);
}

void MGGame::countWinTo(double total) {
    // The count runs three times as long as the win effects, so the number is still rising when
    // they are over.
    constexpr double COUNT_SECONDS = 3 * SlotsEffectsConstants::MG_WIN_LENGTH;
    mTotalWinNF->set(total, true, COUNT_SECONDS);
}

// The backdrop is no part of the canvas: it outlasts it while the reels return, and effects that go to the bottom of
// the canvas must still be seen.
void MGGame::sendBackdrop(Task task) {
    if (mBackdrop)
        send(task, {{"layer", mLayer}, {"align", mLayerAlign}, {"displayObject", DisplayObjectPtr(mBackdrop)}});
}

void MGGame::fadeBackdropTo(double alpha) {
    constexpr double REEL_FADE_SECONDS = 1;
    if (!mBackdrop)
        return;
    AnimationClock& clock = Engine::current().clock();
    // If the bonus ends within the second that the fade-in takes, both tweens would otherwise pull
    // at the same alpha.
    clock.removeTweens(*mBackdrop);
    clock.tween(mBackdrop, REEL_FADE_SECONDS).fadeTo(alpha);
}

} // namespace vespry
