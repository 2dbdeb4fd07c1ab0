/*
 * Builds a machine's controls and turns touches and messages into bets and spins. `mBets` changes
 * the bet in the seat's state, `updateUI` shows it in the number fields, and `CHANGE_LINES` tells
 * the line buttons. `onSpin` records the request in the state and sends `SPIN_START`;
 * `onSpinStart` switches the controls off, and `onSpinEnd` switches them on again, unless free
 * spins or a bonus follow, and presents the win. `prepare` has to run before the other build
 * steps, which use its canvas and composer.
 */
#include "slots/controls/ISlotsMachineUI.h"

#include "core/builder/CResourceToken.h"
#include "core/config/Config.h"
#include "core/definitions/DefinitionMng.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/display/widgets/CNumberField.h"
#include "core/popup/CPopup.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "engine/input/TouchEvent.h"
#include "platform/window/Cursor.h"
#include "slots/controls/BetSelector.h"
#include "slots/controls/ButtonLine.h"
#include "slots/controls/DisplayObjectEffectScale.h"
#include "slots/controls/FeedbackArea.h"
#include "slots/controls/LeverSpinShadow.h"
#include "slots/controls/PayLineLayer.h"
#include "slots/controls/Seat.h"
#include "slots/controls/SpinLever.h"
#include "slots/controls/WinFeedback.h"
#include "slots/controls/paytable/PopupPayTable.h"
#include "slots/flow/Factories.h"
#include "slots/flow/ITutorialVisuals.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/machine/SlotsMachine.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/profile/SpinOutcome.h"
#include "slots/rules/BetDefinition.h"
#include "slots/rules/LineDefinition.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/PrizeDefinitionMng.h"
#include "slots/rules/SettingsDef.h"
#include "texts/controls.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vespry {

using namespace SlotsNotificationTask;
using ResourceConstants::GROUP_COMMON_MACHINE;

namespace {

/// The numbers of the line buttons from top to bottom, first left of the reels and then right.
constexpr std::array LINE_BUTTONS_ORDER{4, 2, 8, 6, 1, 7, 10, 9, 3, 5, 12, 18, 14, 16, 11, 17, 20, 15, 19, 13};
constexpr int MAX_LINES = LINE_BUTTONS_ORDER.size();
// The first ten entries of the order stand left of the reels, the other ten right.
constexpr int LINE_BUTTONS_PER_COLUMN = MAX_LINES / 2;
// Must divide `MAX_LINES`, or the last build step would prepare numbers beyond it. With 20 lines
// the steps start at 1, 6, 11 and 16.
constexpr int LINES_PER_BUILD_STEP = 5;

} // namespace

ISlotsMachineUI::ISlotsMachineUI(const std::string& machineSku, std::string layoutName, std::string name)
    : CDrawable(std::move(name)),
      mMachineDefinitionRef(findDef<MachineDefinition>(machineSku)),
      mLayoutName(std::move(layoutName)) {
    on(CNotificationTask::SERVER_LOG_IN_RESPONSE, [this] {
        // A spin still unanswered at a new log-in is sent again with its recorded values.
        // `exchange` clears the flag as it reads it, so a further log-in doesn't repeat the
        // request.
        if (std::exchange(Seat::state().lastSpinAvailable, false))
            sendLastRequest(SPIN_RETRY);
    });
    on(SPIN_START, &ISlotsMachineUI::onSpinStart);
    // A request that has been answered must not be sent again: the server would charge it twice.
    on(SPIN_CREATED, [] { Seat::state().lastSpinAvailable = false; });
    on(SPIN_END, &ISlotsMachineUI::onSpinEnd);
    on(DRAW_LINES, [this](const CNotificationData& data) { mLinesQuad->onDrawLinesMessage(data); });
    on(DISABLE_UI, [this] { disableUI(); });
    on(ENABLE_UI, [this] { enableUI(); });
    on(ACTION_LOCK_UI, [this](const CNotificationData& data) { lockElements(data, true); });
    on(ACTION_UNLOCK_UI, [this](const CNotificationData& data) { lockElements(data, false); });
    on(ACTION_BRING_ELEMENT_ON_TOP, &ISlotsMachineUI::bringElementOnTop);
    on(ACTION_SCALE_ELEMENT, &ISlotsMachineUI::scaleElement);
}

// Defined here, where the types that the `unique_ptr` members own are complete.
ISlotsMachineUI::~ISlotsMachineUI() = default;

// Building

void ISlotsMachineUI::extendedInit() {
    CDrawable::extendedInit();
    mLayer = CLayerMng::LAYER_UI;
}

TokenList ISlotsMachineUI::getTokenList() {
    TokenList steps;
    steps.add<CResourceToken>().then([this] { prepare(); });
    // Waits for the machine as well as the definitions, because the free spins it may open with
    // are read from the state here.
    steps.add()
        .after(SlotsComponentName::LINE_DEF_MNG)
        .after(SlotsComponentName::POWERUP_DEF_MNG)
        .after(SlotsComponentName::SLOT_MACHINE)
        .then([this] {
            // The machine has opened: free spins that it opens with pay at the wager that won them.
            if (const MachinePersistence& state = Seat::state(); state.freeSpins > 0 && state.freeSpinsLines > 0)
                mBets->choose(state.freeSpinsBet, state.freeSpinsLines);
            buildLever();
        });
    steps.add().then([this] { buildButtons(); });
    steps.add().then([this] { buildTexts(); });
    steps.add().then([this] { buildNumbers(); });
    // The panels come before the reels overlay, which hands the free-spins panel to `WinFeedback`.
    steps.add().then([this] { buildFeedbackAreas(); });
    steps.add().then([this] { buildReelsOverlay(); });
    steps.add().then([this] { buildLineButtons(); });
    steps.add().then([this] { buildPowerupButton(); });
    addPayTableSteps(steps);
    steps.add().then([this] { prepareTutorial(); });
    steps.add().then([this] { send(SERVER_JACKPOT_REQUEST, {}); });
    addJackpotStep(steps);
    for (int first = 1; first <= MAX_LINES; first += LINES_PER_BUILD_STEP) {
        // `first` is captured by value, since the step runs after this loop has ended.
        steps.add().then([first] {
            for (int number = first; number < first + LINES_PER_BUILD_STEP; ++number)
                PayLineLayer::prepare(number);
        });
    }
    return steps;
}

void ISlotsMachineUI::prepare() {
    MachinePersistence& state = Seat::state();
    // A request left over from an earlier visit must not be repeated at the next log-in.
    state.lastSpinAvailable = false;
    state.mechanicDefinition = findDef<MechanicDefinition>(mMachineDefinitionRef->getMechanicSku());
    mBets = std::make_unique<BetSelector>(state, mMachineDefinitionRef->getAvailableLines());
    // Comes before the first choice of a bet, which looks into the state's `betDefs`.
    setBetDefinitions();
    setInitialBet();

    mComposer = std::make_unique<CLayoutComposer>(mLayoutName, GROUP_COMMON_MACHINE);
    mCanvas = create<Sprite>();
    mCanvas->setName("CONTROLS");
    mCanvas->addChild(mComposer->getImageAndAdjustSize("area_control_bar"));
}

void ISlotsMachineUI::setInitialBet() {
    if (Seat::player().mTutorialComplete) {
        // The number of spins that the player's money should last for. With 1000 in money and a
        // target of 50, the highest bet on all lines is kept if `getBet()` is then 20 or less.
        const int targetSpins = PersistenceFacade::getInstance().getSettings()->getTargetSpinsPerMachine();
        mBets->chooseForMoney(defaultBetSku(), money(), targetSpins);
    } else {
        mBets->chooseForTutorial(defaultBetSku());
    }
}

void ISlotsMachineUI::buildLever() {
    const Rect area = mComposer->getArea("area_spin").rectangle();
    addSprite("area_spin");
    auto word = mComposer->getTextField(LEVER_WORD, CTextMng::getInstance().getText(TextIDs::TID_VESPRY_CONTROLS_SPIN));
    mLever = create<SpinLever>(mComposer->getArea(LEVER_SPIN).rectangle().topLeft(), area, leverPullY(area),
                               std::move(word));
    mLever->setName(LEVER_SPIN);
    mLever->pulled.connect(lifetime(), [this] { onSpin(); });
    // The arm is added first, so that the lever lies over it.
    mCanvas->addChild(mLever->arm());
    mCanvas->addChild(mLever);
    CUIMng::getInstance().registerElement(mLever);

    mSpinLeverShadow = mCanvas->addChild(create<LeverSpinShadow>(mLever->picture(), area.height));
    mSpinLeverShadow->setName("lever_shadow");
    mSpinLeverShadow->centerPivot();
    mSpinLeverShadow->setPosition(mLever->position());
    // The shadow lies above the lever and would otherwise take its touches.
    mSpinLeverShadow->setTouchable(false);
    mSpinLeverShadow->setVisible(false);
}

void ISlotsMachineUI::addControl(const std::string& name, ButtonAction action, const std::string& sound,
                                 const std::string& group) {
    // The layout decides whether a button has a label: for a button "a" the area "txt_a" is looked
    // up, and without it the label name is empty.
    const std::string label = "txt_" + name;
    // Being in `mButtons` is what puts a control under `switchControls` and `takeTouches`.
    mButtons.push_back(
        addButton(name, std::move(action), sound, mComposer->areaExist(label) ? label : "", {}, {}, group));
    CUIMng::getInstance().registerElement(mButtons.back());
}

void ISlotsMachineUI::addCommonButtons(const std::string& payTableGroup) {
    using SlotsSoundList::FX_CLICK_MACHINE;
    addControl(
        BUTTON_PAYS, [this] { openPayTable(); }, FX_CLICK_MACHINE, payTableGroup);
    addControl(
        BUTTON_MAX_BET, [this] { onMaxBet(); }, "", GROUP_COMMON_MACHINE);
    addControl(
        BUTTON_COINS, [this] { onAddCoins(); }, "", GROUP_COMMON_MACHINE);
    addControl(
        BUTTON_LINES, [this] { onAddLines(); }, FX_CLICK_MACHINE, GROUP_COMMON_MACHINE);
    CTextMng::getInstance().setText(getButton(BUTTON_PAYS), TextIDs::TID_VESPRY_CONTROLS_PAY_TABLE);
    CTextMng::getInstance().setText(getButton(BUTTON_MAX_BET), TextIDs::TID_VESPRY_CONTROLS_MAX_BET);
}

std::shared_ptr<TextField> ISlotsMachineUI::addCaption(const std::string& name, const Value& textId) {
    return addTextField(name, CTextMng::getInstance().getText(textId));
}

void ISlotsMachineUI::addBetFields() {
    mCoinsNF = addNumberField("text_coins_value", Seat::state().betCoins, SlotsEffectsConstants::NF_SET_LENGTH);
    mLinesNF = addNumberField("text_lines_value", Seat::state().betLines, SlotsEffectsConstants::NF_SET_LENGTH);
    // The 0 is a placeholder that `showTotalBet` replaces right away.
    mBetNF = addNumberField("text_bet_value", 0, SlotsEffectsConstants::NF_SET_LENGTH);
    showTotalBet();
}

void ISlotsMachineUI::buildFeedbackAreas() {
    const auto makePanel = [this](FeedbackArea::Use use) {
        const auto panel = create<FeedbackArea>(use, GROUP_COMMON_MACHINE);
        panel->build();
        panel->setMessageCenter(messageCenter());
        // `build` has moved the pivot to the middle and the position with it. Adding the area's
        // corner, rather than assigning it, puts the panel's own top-left corner there.
        panel->setPosition(panel->position() + mComposer->getArea("area_free_spins").rectangle().topLeft());
        return panel;
    };
    mFreeSpinsFeedbackArea = makePanel(FeedbackArea::USE_AS_FREESPINS);
    mPowerupFeedbackArea = makePanel(FeedbackArea::USE_AS_POWERUP);
}

void ISlotsMachineUI::buildReelsOverlay() {
    const Rect window = mComposer->getArea(SlotsMachine::AREA_FIGURES).rectangle();
    mLinesQuad = mCanvas->addChild(create<PayLineLayer>(*this));
    mLinesQuad->setPosition(window.topLeft());

    mReelsTouch = mCanvas->addChild(create<Sprite>());
    mReelsTouch->setName(REELS_TOUCH);
    mReelsTouch->setPosition(window.topLeft());
    // The quad can't be seen, but it gives the empty sprite the size of the reels window to be
    // touched in.
    mReelsTouch->addChild(create<Quad>(window.width, window.height))->setAlpha(0);
    mReelsTouch->touched.connect(lifetime(), [this](TouchEvent& event) { onReelsTouch(event); });

    mWinFeedback =
        std::make_unique<WinFeedback>(*this, *mMachineDefinitionRef, *mCanvas, window, *mFreeSpinsFeedbackArea);
}

void ISlotsMachineUI::buildLineButtons() {
    for (int slot = 0; slot < MAX_LINES; ++slot) {
        const int number = LINE_BUTTONS_ORDER[slot];
        // The place of a line that the machine lacks stays empty; the other buttons don't move up,
        // because the slot sets the position.
        if (number > mMachineDefinitionRef->getAvailableLines())
            continue;
        const Rect column =
            mComposer->getArea(slot < LINE_BUTTONS_PER_COLUMN ? AREA_LINE_LEFT : AREA_LINE_RIGHT).rectangle();
        const std::string name = "line_" + std::to_string(number);
        const auto button = mCanvas->addChild(create<ButtonLine>(
            PayLineLayer::skuOf(number), number, mResourcesMng->getTexture(name, GROUP_COMMON_MACHINE)));
        button->setName(name);
        button->setTrigger([this, number] { onSetLines(number); });
        button->setMessageCenter(messageCenter());
        // Centred across only, so the y below is the button's top edge.
        button->setPivotX(button->width() / 2);
        button->setPosition(column.x + column.width / 2,
                            column.y + slot % LINE_BUTTONS_PER_COLUMN * column.height / LINE_BUTTONS_PER_COLUMN);
        mButtons.push_back(button);
        CUIMng::getInstance().registerElement(button);
    }
}

void ISlotsMachineUI::addPayTableSteps(TokenList& steps) {
    using Step = PopupPayTable::BuildStep;
    steps.add().then([this] {
        mPopupPayTable =
            create<PopupPayTable>(mMachineDefinitionRef->getAssetsGroup(), true, Seat::state().mechanicDefinition,
                                  mMachineDefinitionRef, rules<LineDefinitionMng>(), rules<PrizeDefinitionMng>());
        mPopupPayTable->setMessageCenter(messageCenter());
        mPopupPayTable->build(Step::BUILD_STEP_INIT);
    });
    // The pages are many pictures: a few at a time, so that the loading screen keeps moving.
    const auto buildSteps = [this, &steps](Step first, Step second) {
        // `first` and `second` are copied into the step, which outlives this call; `steps` is used
        // at once and may be a reference.
        steps.add().then([this, first, second] {
            mPopupPayTable->build(first);
            mPopupPayTable->build(second);
        });
    };
    buildSteps(Step::BUILD_STEP_CREATE_SYMBOLS_PAGE, Step::BUILD_STEP_CHANGE_SYMBOLS_POSITION);
    buildSteps(Step::BUILD_STEP_CREATE_LINES_PAGE, Step::BUILD_STEP_CREATE_MG_PAGE);
    buildSteps(Step::BUILD_STEP_ADD_BUTTONS, Step::BUILD_STEP_ADD_MISC);
    steps.add().then([this] {
        mPopupPayTable->build(Step::BUILD_STEP_FINISH);
        mPopupPayTable->setOpenEffect(CPopup::OPEN_EFFECT_SLIDE_FROM_BOTTOM);
        mPopupPayTable->setCloseEffect(CPopup::CLOSE_EFFECT_SLIDE_TO_BOTTOM);
        mPopupPayTable->setPosition(Config::MASTER_WIDTH / 2.0, Config::MASTER_HEIGHT / 2.0);
    });
}

void ISlotsMachineUI::prepareTutorial() {
    // `mTutorialVisuals` stays null if no factory is set or the player has finished the tutorial.
    if (const auto& makeVisuals = Factories::getInstance().tutorialVisuals;
        makeVisuals && !Seat::player().mTutorialComplete)
        mTutorialVisuals = makeVisuals(messageCenter(), mCanvas);
}

void ISlotsMachineUI::extendedBegin() {
    CDrawable::extendedBegin();
    // The bet was chosen while building, without a message; this lets the line buttons light up to
    // match.
    send(CHANGE_LINES);
    // Free spins that the machine opens with are under way already, at the wager that won them, as after the spin
    // that wins a series: the controls stay off until the last one ends.
    if (Seat::state().freeSpins > 0)
        disableUI();
    sendFeedbackAreas(CNotificationTask::ADD_CHILD_IN_LAYER);
}

void ISlotsMachineUI::extendedEnd() {
    CDrawable::extendedEnd();
    sendFeedbackAreas(CNotificationTask::REMOVE_CHILD_IN_LAYER);
}

// Adding and removing share this function, so that the layer and alignment are the same in both
// messages.
void ISlotsMachineUI::sendFeedbackAreas(Task task) {
    for (const auto& panel : {mFreeSpinsFeedbackArea, mPowerupFeedbackArea})
        send(task, {{"layer", CLayerMng::LAYER_HUD}, {"align", CLayerMng::CENTER}, {"displayObject", panel}});
}

void ISlotsMachineUI::extendedUnbuild() {
    // The member is emptied before the popup is destroyed, so `openPayTable` finds null from here
    // on.
    if (const auto payTable = std::exchange(mPopupPayTable, nullptr))
        payTable->destroy();
    if (const auto visuals = std::exchange(mTutorialVisuals, nullptr))
        visuals->destroy();
    // The panels hang in the HUD layer and not on the canvas, so they are removed by themselves.
    // They are null if the build ended before their step.
    for (const auto& panel : {mFreeSpinsFeedbackArea, mPowerupFeedbackArea}) {
        if (panel)
            panel->removeFromParent(true);
    }
    // Released ahead of the canvas that it was built on.
    mWinFeedback = nullptr;
    mBets = nullptr;
    mButtons.clear();
    releaseCanvas();
}

// Bet and lines

void ISlotsMachineUI::updateUI() {
    mCoinsNF->set(Seat::state().betCoins);
    mLinesNF->set(Seat::state().betLines);
    showTotalBet();
    // Lines drawn so far belong to the earlier bet. A caller that wants lines in view draws them
    // after this, as `onSetLines` does.
    mLinesQuad->removeLines();
}

void ISlotsMachineUI::onAddCoins() {
    // One step beyond the highest bet comes back to the lowest.
    mBets->stepBet(1);
    updateUI();
    endWinPresentation();
}

void ISlotsMachineUI::onRemoveCoins() {
    mBets->stepBet(-1);
    updateUI();
    endWinPresentation();
}

void ISlotsMachineUI::onAddLines() {
    mBets->stepLines(1);
    send(CHANGE_LINES);
    // Writes the same number back; it is called for the rest of its work, showing the bet, drawing
    // its lines and ending the last win.
    onSetLines(Seat::state().betLines);
}

void ISlotsMachineUI::onRemoveLines() {
    mBets->stepLines(-1);
    send(CHANGE_LINES);
    onSetLines(Seat::state().betLines);
}

// Doesn't send `CHANGE_LINES`: the line button sends it itself, and `onAddLines` and
// `onRemoveLines` have sent it by now. The number isn't checked; it comes from the selector or
// from a button built within the available lines.
void ISlotsMachineUI::onSetLines(int lines) {
    Seat::state().betLines = lines;
    updateUI();
    mLinesQuad->drawLinesUpTo(lines);
    endWinPresentation();
}

void ISlotsMachineUI::onMaxBet() {
    mBets->chooseMaximum();
    // The line buttons are told here; the number fields follow with `updateUI`, in `onSpinStart`
    // or after a refused bet.
    send(CHANGE_LINES);
    onSpin(true);
}

// Called after a change of bet and after a refused spin: the last win's effects stop and the
// machine is made ready.
void ISlotsMachineUI::endWinPresentation() {
    send(CNotificationTask::EFFECT_STOP);
    send(SET_MACHINE_READY);
}

void ISlotsMachineUI::onAutoSpinToggle() {
    // Only asks for the change; `autoSpin` itself is not set here.
    send(Seat::state().autoSpin ? AUTO_SPIN_ENDED : AUTO_SPIN_STARTED);
}

void ISlotsMachineUI::openPayTable() {
    // There is no popup before its build step and after the controls are torn down.
    if (mPopupPayTable)
        mPopupPayTable->enqueue(*this);
}

// The spin

void ISlotsMachineUI::onReelsTouch(TouchEvent& event) {
    event.stopPropagation();
    // While the reels are switched off the touch counts as none, which also gives the cursor back
    // its usual shape.
    const Touch* touch = mReelsTouchIsEnabled ? event.touchOf(mReelsTouch) : nullptr;
    Engine::current().cursor().setShape(touch ? CursorShape::BUTTON : CursorShape::AUTO);
    // The spin starts when the press begins, not when it is released.
    if (touch && touch->phase == TouchPhase::Began)
        onSpin();
}

void ISlotsMachineUI::onSpin(bool isMaxBet) {
    // The lever asks a moment after its release, and the tutorial can re-arm the reels tap in mid-spin.
    if (!mIsMachineIdle)
        return;
    if (!testBet()) {
        onSpinRefused();
        // The test has lowered the bet to what is left of it, lines too: the line buttons light what it leaves.
        send(CHANGE_LINES);
        updateUI();
        endWinPresentation();
        return;
    }

    MachinePersistence& state = Seat::state();
    const BetDefinition& bet = *state.betDefs.at(state.betIdx);
    // The request is recorded before it is sent, so that a retry repeats this wager even if the
    // player has chosen another since.
    state.lastSpinAvailable = true;
    state.lastSpinLines = state.betLines;
    state.lastSpinBet = bet.getSku();
    state.lastSpinBetAmount = bet.getValue();
    state.lastSpinMechanic = mMachineDefinitionRef->getMechanicSku();
    state.lastSpinMachine = mMachineDefinitionRef->getSku();
    state.lastSpinIsMaxbet = isMaxBet;
    sendLastRequest(SPIN_START);
    onSpinRequested();
}

// The first request and the retry are both built here from the recorded values, so they carry the
// same data.
void ISlotsMachineUI::sendLastRequest(Task task) {
    const MachinePersistence& state = Seat::state();
    send(task, {{"lines", state.lastSpinLines},
                {"bet", state.lastSpinBet},
                {"betAmount", state.lastSpinBetAmount},
                {"mechanic", state.lastSpinMechanic},
                {"machine", state.lastSpinMachine},
                {"isMaxbet", state.lastSpinIsMaxbet}});
}

void ISlotsMachineUI::onSpinStart() {
    const MachinePersistence& state = Seat::state();
    // Closes `onSpin` until `SPIN_END`, whatever the state of the buttons and the reels.
    mIsMachineIdle = false;
    mLinesQuad->stopReveal();
    disableUI();
    // Refreshes the fields for a paid spin, which is also how a bet raised by `onMaxBet` comes
    // into view.
    if (state.freeSpins < 1)
        updateUI();
    send(CNotificationTask::EFFECT_STOP);
    // Opens the panel with the first free spin of a series. Opening resets the winnings, so later
    // spins, which find it open, must not do it again. Extra spins don't open it.
    if (state.freeSpins > 0 && !state.getFreeSpinIsExtraSpin() && !mFreeSpinsFeedbackArea->isOpen())
        mFreeSpinsFeedbackArea->onShowFreeSpins();
}

void ISlotsMachineUI::onSpinEnd(const CNotificationData& result) {
    mIsMachineIdle = true;
    // A spin that is over must not be sent again at a log-in, even if no `SPIN_CREATED` came for
    // it.
    Seat::state().lastSpinAvailable = false;
    const auto spin = result["spin"].as<SpinOutcome>();
    // The controls stay off between the spins of a free series and when a bonus follows. A result
    // without a spin counts as one without a bonus.
    if (Seat::state().freeSpins < 1 && !(spin && spin->isBonus))
        enableUI();

    // Read before the win is presented, because `WinFeedback` works with the same panel.
    const bool wasFreeSpin = mFreeSpinsFeedbackArea->isOpen();
    mWinFeedback->present(result);
    // Free spins skip this. The argument is true for a spin that won nothing.
    if (!wasFreeSpin)
        onPaidSpinEnd(result["income"].toNumber(0) == 0);
}

// Gates, and the tutorial's actions

void ISlotsMachineUI::lockUI() {
    takeTouches(false);
}

void ISlotsMachineUI::unlockUI() {
    takeTouches(true);
}

void ISlotsMachineUI::takeTouches(bool taken) {
    // Stops the touches but leaves each button's enabled state as it is.
    for (const auto& button : mButtons)
        button->setTouchable(taken);
    mReelsTouch->setTouchable(taken);
    // `switchControls` writes this flag too, so the later of the two calls decides whether a tap
    // on the reels is heard. `onSpin` therefore checks for itself that the machine is idle.
    mReelsTouchIsEnabled = taken;
}

void ISlotsMachineUI::disableUI() {
    switchControls(false);
}

void ISlotsMachineUI::enableUI() {
    switchControls(true);
}

void ISlotsMachineUI::switchControls(bool enabled) {
    for (const auto& button : mButtons)
        button->setEnabled(enabled);
    // The lever isn't in `mButtons` and needs its own call.
    mLever->setEnabled(enabled);
    mReelsTouchIsEnabled = enabled;
}

void ISlotsMachineUI::lockElements(const CNotificationData& data, bool locked) {
    const auto names = data.get<std::vector<std::string>>("elements");
    // "all" outweighs the rest of the list: with "all" and a button's name, the name is ignored.
    if (std::ranges::count(names, std::string("all")) > 0) {
        if (locked)
            lockUI();
        else
            unlockUI();
        return;
    }
    for (const std::string& name : names) {
        if (const auto element = getDisplayObject(name))
            setElementLocked(*element, locked);
        // A button locked by its name is disabled as well, whereas "all" only takes its touches
        // away. A name that isn't found is passed over.
        if (const auto button = getButton(name))
            button->setEnabled(!locked);
    }
}

void ISlotsMachineUI::bringElementOnTop(const CNotificationData& data) {
    const auto element = getDisplayObject(data["element"].toText());
    // The arm is a child of the canvas in its own right. It is raised first, so that the lever
    // still lies over it.
    if (element == mLever)
        mCanvas->moveToTop(mLever->arm());
    if (element)
        mCanvas->moveToTop(element);
}

void ISlotsMachineUI::scaleElement(const CNotificationData& data) {
    const auto effect = data["effect"].as<DisplayObjectEffectScale>();
    // The effect comes with the message, and this only gives it the element to pulse. Nothing
    // happens if the name is unknown, the effect is of another type or `visible` is false.
    if (const auto element = getDisplayObject(data["element"].toText()); element && effect && data["visible"].truthy())
        effect->setDisplayObject(element);
}

} // namespace vespry
