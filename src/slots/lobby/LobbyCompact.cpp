/*
 * Runs the lobby screen from build to teardown. The steps of getTokenList create the canvas, the
 * ring, the jackpots, the play buttons, the offer and the highlight, with later steps using what
 * earlier ones made. Task handlers from the constructor and the ring's signals then steer these
 * parts: turning the ring hides the highlight, coming to rest grows it anew, and a tap or a play
 * button leads to launchGame. That method checks the locks and hands the machine to the game flow.
 * Each frame moves the tutorial, the ring and the jackpots, and opens a machine bought early once
 * no popup is left.
 */
#include "slots/lobby/LobbyCompact.h"

#include "base/Strings.h"
#include "core/builder/CLoginToken.h"
#include "core/builder/CResourceToken.h"
#include "core/builder/ServerCommunicationToken.h"
#include "core/component/CComponentName.h"
#include "core/config/StartParameters.h"
#include "core/display/SpriteUtils.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/ui/CUIMng.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/popup/CPopupMng.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "slots/controls/DisplayObjectEffectScale.h"
#include "slots/flow/Factories.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/lobby/Backdrop.h"
#include "slots/lobby/CollectBonusUI.h"
#include "slots/lobby/LobbyMachines.h"
#include "slots/lobby/LobbyReports.h"
#include "slots/lobby/MachineContainer.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "texts/lobby.h"

namespace vespry {

using namespace CNotificationTask;
using namespace ResourceConstants;
using namespace SlotsNotificationTask;

namespace {

constexpr int SKIP_TUTORIAL_KEY = 'T';

// The tween starts from the object's present scale and alpha, since nothing is collapsed first. A
// target of 0 shrinks the object away but leaves it marked visible, so that a later tween alone
// can bring it back.
void popIn(const DisplayObjectPtr& object, double scale, double alpha) {
    object->setVisible(true);
    Engine::current()
        .clock()
        .tween(object, LobbyHighlight::TWEEN_DURATION_APPEAR, Easing::OUT_BACK)
        .scaleTo(scale)
        .fadeTo(alpha);
}

} // namespace

// The lambdas reach the carousel, the jackpots and the offer through the members at the time of
// the call, because those parts are created later by the build steps and dropped again in
// extendedUnbuild.
LobbyCompact::LobbyCompact() : CDrawable(SlotsComponentName::LOBBY_SCREEN) {
    listenToTutorial();
    on(KEY_DOWN, &LobbyCompact::onKeyDown);
    on(SERVER_JACKPOT_RECEIVED, [this](const CNotificationData& data) { mJackpots->receive(data["data"]); });
    // Unlocks are announced only when data comes with the task and its firstLoad is not set;
    // otherwise the locks are refreshed silently.
    on(BUILD_FRIENDS_BAR,
       [this](CNotificationData* data) { updateMachinesLock(data && !(*data)["firstLoad"].truthy()); });
    on(FLOW_GO_TO_MACHINE, [this](const CNotificationData& data) { goToMachine(data["sku"].toText()); });
    // A machine bought early waits to open while a popup lies over the lobby; a change of screen asked for meanwhile,
    // as by the out-of-sync popup's Reload, goes elsewhere, and the machine stays unlocked in the lobby to be played.
    on(FLOW_CHANGE_STATE, [this] { mUnlockedToLaunch = nullptr; });
    on(HIDE_CANVAS, [this] { setVisible(false); });
    on(SHOW_CANVAS, [this] { setVisible(true); });
    on(PURCHASE_SERVICE_GET_PRODUCT_DETAILS_RESPONSE,
       [this](const CPurchaseNotificationData& answer) { mOffer->takeStorePrices(answer); });
    on(PROFILE_MACHINE_EARLY_UNLOCKED, &LobbyCompact::onEarlyUnlock);
    on(LOBBY_SHOW_DAILY_POPUP, [this] { mPopups.showDailyPopup(); });
    // Launches whatever is in the middle when the acceptance arrives; the selection is not
    // remembered from the moment onPlayForReal asked.
    on(TRC_ACCEPT_BETABLE, [this] { launchGame(mCarousel->selectedMachine()); });
    on(TRC_DECLINE_BETABLE, [this] { send(UNAUTHORIZE_BETABLE); });
}

void LobbyCompact::listenToTutorial() {
    on(ACTION_SHOW_ELEMENT, [this](const CNotificationData& data) { showElement(data["element"].toText()); });
    on(ACTION_LOCK_UI,
       [this](const CNotificationData& data) { Lobby::setChildrenTouchable(mCarousel->container(), data, false); });
    on(ACTION_UNLOCK_UI,
       [this](const CNotificationData& data) { Lobby::setChildrenTouchable(mCarousel->container(), data, true); });
    on(ACTION_SCALE_ELEMENT, &LobbyCompact::pulseElement);
    on(ACTION_SCROLL_DEMO, [this](const CNotificationData& data) {
        if (mTutorial)
            mTutorial->showScrollDemo(data["visible"].truthy());
    });
    on(ACTION_DISABLE_LOBBY_SCROLL,
       [this](const CNotificationData& data) { mCarousel->setScrollDisabled(data["value"].truthy()); });
    // launchGame tests this flag first, so it holds back every way in: the tap, the play button
    // and the machine bought early.
    on(ACTION_LOBBY_LOCK_MACHINES,
       [this](const CNotificationData& data) { mLockMachinesEntering = data["value"].truthy(); });
}

void LobbyCompact::onCreate() {
    CDrawable::onCreate();
    addChildren(create<CollectBonusUI>());
}

void LobbyCompact::extendedInit() {
    CDrawable::extendedInit();
    send(TUTORIAL_CONDITION_LOBBY_CHANGE_STATE);
}

// The order of the steps matters. The scenery needs the canvas and the composer, the cards need
// the ring, and the highlight takes over the buttons and the offer when it is constructed. The
// first jackpots come after the cards, because an amount is only written to a card that exists.
TokenList LobbyCompact::getTokenList() {
    using namespace SlotsComponentName;
    IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();

    TokenList steps;
    // The tutorial's finger comes from a group that may still be loading.
    steps.add<CResourceToken>()
        .after(MACHINE_DEF_MNG)
        .after(CComponentName::PROFILE_MNG)
        .after(TUTORIAL_DEF_MNG)
        .then([this] { buildFoundation(); });
    steps.add<CResourceToken>().then([this] { buildScenery(); });
    steps.add().after(CComponentName::TEXT_MNG).then([this] { mCarousel->addCards(mMachinesDefinitions, *this); });
    steps.add().then([this] { buildPlayButtons(); });
    steps.add().after(MACHINE_SALES_DEF_MNG).then([this] { buildHighlight(); });
    steps.add<CLoginToken>(connector).then([this] { mJackpots->request(); });
    steps.add<ServerCommunicationToken>(connector, SERVER_JACKPOT_REQUEST, "jackpot")
        .then([this](ServerCommunicationToken& reply) { mJackpots->showFirst(reply.getData()); });
    steps.add().after(SCRATCH_CARD_DEF_MNG).after(SCRATCH_CARD_TOKEN_DEF_MNG).then([this] {
        mPopups.buildScratchcardPopup();
    });
    steps.add().then([this] { mPopups.buildDailyBonusPopup(); });
    return steps;
}

// The tutorial exists only for a player who has not completed it, and only if a tutorial runner is
// set. Later code takes an empty mTutorial to mean that there are no lessons in this visit.
void LobbyCompact::buildFoundation() {
    mMachinesDefinitions = LobbyMachines::list();
    mComposer = std::make_unique<CLayoutComposer>("Lobby", GROUP_LOBBY);
    mCanvas = create<Sprite>();
    mCanvas->setName(getName());
    if (!Lobby::player().mTutorialComplete && Factories::getInstance().tutorialRunner)
        mTutorial.emplace(*this);
}

// Children are added from back to front: the backdrop, the spotlight, then the ring.
void LobbyCompact::buildScenery() {
    mCanvas->addChild(Backdrop::createImage());

    const auto spotlight = mCanvas->addChild(create<Image>(mResourcesMng->getTexture("lobby_spotlight", GROUP_LOBBY)));
    spotlight->setName("lobby_spotlight");
    spotlight->setTouchable(false);
    // The highlight animates the beam's horizontal scale, so with the pivot in the middle it
    // widens to both sides alike.
    spotlight->centerPivot();
    spotlight->setPosition(Lobby::SCREEN_CENTER.x, 0);
    mHighlightParts.spotlight = spotlight;

    mCarousel.emplace(*mCanvas, mComposer->getArea("area_body").rectangle(),
                      LobbyMachines::chooseFirstShown(mMachinesDefinitions));
    // The jackpots keep a reference to the ring, so the ring has to be created first and must
    // outlive them.
    mJackpots.emplace(*mCarousel, *this);
    mJackpots->announced.connect(
        lifetime(), [this](const std::string& sku, double amount) { mPopups.showHotJackpotPopup(sku, amount); });
}

void LobbyCompact::buildPlayButtons() {
    const auto play = Lobby::createButton(*mComposer, "btn_play");
    play->setText(toCapitals(CTextMng::getInstance().getText(TextIDs::TID_VESPRY_PLAY)));
    mHighlightParts.play = addPlayButton(play, [this] { launchGame(mCarousel->selectedMachine()); });

    // Without real money the part stays null, and the highlight then never tries to grow it.
    if (Lobby::isRealMoneyApplicable()) {
        mHighlightParts.playForReal = addPlayButton(
            mComposer->getButton("btn_play_betable", "", "", GROUP_LOBBY_LOADING_BETABLE), [this] { onPlayForReal(); });
    }
}

// Returns the button as a plain display object for the highlight, which scales it. Scaling works
// around the pivot, so the pivot is moved here, before the first tween, while the button keeps its
// place in the layout.
DisplayObjectPtr LobbyCompact::addPlayButton(const std::shared_ptr<CButtonExtended>& button, ButtonAction action) {
    button->setTrigger(std::move(action));
    SpriteUtils::changePivotWithoutChangingPosition(*button);
    CUIMng::getInstance().registerElement(button);
    return mCanvas->addChild(button);
}

void LobbyCompact::buildHighlight() {
    // The offer comes before the highlight, which keeps a reference to it and takes its character
    // and bubble as elements.
    mOffer.emplace(*mCanvas, *mComposer, *this);
    mHighlight.emplace(mHighlightParts, mComposer->getArea("area_body").height, *mCarousel, *mOffer);

    // hide() passes over an element whose tween is still running. Finishing the tweens when a
    // touch begins puts everything at rest, so that the first turn of the ring can shrink it all.
    mCarousel->touchBegan.connect(lifetime(), [this] { mHighlight->finishTweens(); });
    mCarousel->scrolled.connect(lifetime(), [this] { mHighlight->hide(); });
    mCarousel->tapped.connect(lifetime(), [this] { launchGame(mCarousel->selectedMachine()); });
    mCarousel->settled.connect(lifetime(), [this](bool onAnotherMachine) {
        mHighlight->showAnew();
        if (onAnotherMachine)
            send(LOBBY_MACHINE_SCROLLED);
    });
}

// The ring begins first, so that a machine is selected before the tutorial or the greeting starts.
// The last call refreshes the locks without announcing them, and through showAnew also gives the
// first card its highlight.
void LobbyCompact::extendedBegin() {
    CDrawable::extendedBegin();
    Engine::current().stage().setColor(Backdrop::STAGE_COLOR);
    send(PLAY_MUSIC,
         {{"group", std::string(GROUP_LOBBY) + SUFFIX_MUSIC}, {"soundName", SlotsSoundList::MUSIC_AMBIENT}});
    send(TUTORIAL_CONDITION_LOBBY_CHANGE_STATE);
    mCarousel->begin();

    // A running tutorial takes the place of the greeting, and a player on the way to the betable
    // service gets neither waiting popups nor a jackpot announcement.
    if (mTutorial)
        mTutorial->begin(mCanvas, *mCarousel);
    else if (Lobby::player().gotoService() != MachineDefinition::SERVICE_BETABLE)
        greetPlayer();
    mOffer->requestStorePrices();
    updateMachinesLock(false);
}

void LobbyCompact::greetPlayer() {
    mPopups.showWaiting();
    ProfilePlayer& player = Lobby::player();
    // The hottest jackpot is announced on the first entry in a session only. The flag is cleared
    // on each greeting, so coming back from a game does not announce it again.
    if (player.getFlag(Profile::FLAG_FIRST_ENTER_LOBBY_IN_SESSION))
        mJackpots->announceHottest();
    player.setFlag(Profile::FLAG_FIRST_ENTER_LOBBY_IN_SESSION, false);
}

void LobbyCompact::extendedUpdate(int dt) {
    if (mTutorial)
        mTutorial->update(dt);
    mCarousel->update();
    mJackpots->update(dt);
    launchUnlockedWhenUncovered();
}

// The order follows the references: the jackpots and the highlight refer to the ring, and the
// highlight also to the offer, so the ring goes last. The parts and definitions are emptied too,
// so that no display object or machine is held until the next build.
void LobbyCompact::extendedUnbuild() {
    mPopups.destroy();
    if (mTutorial)
        mTutorial->destroy();
    releaseCanvas();
    mTutorial.reset();
    mJackpots.reset();
    mHighlight.reset();
    mOffer.reset();
    mCarousel.reset();
    mHighlightParts = {};
    mMachinesDefinitions.clear();
    mUnlockedToLaunch = nullptr;
}

void LobbyCompact::launchGame(const MachinePtr& machine) {
    // Play can still be on its way out when a locked machine comes to the middle.
    if (mLockMachinesEntering || !machine || Lobby::isLocked(machine))
        return;
    // A betable machine needs real money to be authorized already; this method does not ask for
    // it. The wallet is requested without waiting for the answer, and the launch goes on.
    if (machine->isBetable()) {
        if (!Lobby::isRealMoneyAuthorized())
            return;
        send(GET_BETABLE_WALLET);
    }

    LobbyReports::trackMachineEntered(*this, *machine);
    // mTutorial stays until the screen is unbuilt, even if the lessons end before that, so the
    // player's own flag is asked as well.
    if (mTutorial && !Lobby::player().mTutorialComplete)
        mTutorial->trackMachineEntered();

    // The game is set before the tasks go out, so that whoever handles the change of state already
    // finds the new machine.
    PersistenceFacade::getInstance().setGame(machine);
    for (const Task task : {FLOW_CHANGE_STATE, FLOW_SELECT_SERVICE})
        send(task, {{"state", SlotsFlow::STATE_GAME}, {"service", machine->getService()}});
    send(PLAY_SFX, {{"group", GROUP_SOUND}, {"soundName", SlotsSoundList::FX_CLICK}});
}

// Only asks for authorization. The machine is entered later, when TRC_ACCEPT_BETABLE arrives.
void LobbyCompact::onPlayForReal() {
    if (!Config::USE_BETABLE)
        return;
    send(AUTHORIZE_BETABLE);
    LobbyReports::trackRealMoneyClick(*this);
}

void LobbyCompact::goToMachine(const std::string& sku) {
    // The jump is the popup's answer to "go for it": the card it brings to the middle gets its Play, or its offer,
    // at once, not a highlight that was showing for the card before and then shrinks away until the next touch.
    if (mCarousel->goTo(sku))
        mHighlight->showAnew();
}

// Compares each card's old lock with the present state of its machine. Only a change from locked
// to open counts; a card that becomes locked is updated silently. If several open at once, the
// last in card order is kept as the player's lobby machine: when the cards at 2 and 5 open, it is
// the one at 5. The highlight is always redone, since the middle card may now need Play where it
// had the offer.
void LobbyCompact::updateMachinesLock(bool announce) {
    bool anyUnlocked = false;
    for (const auto& card : mCarousel->cards()) {
        const bool wasLocked = card->getLocked();
        card->setLocked(Lobby::isLocked(card->getDef()));
        if (wasLocked && !card->getLocked()) {
            Lobby::player().setLobbySelectedMachine(card->getDef());
            anyUnlocked = true;
        }
    }
    if (anyUnlocked && announce)
        send(PROFILE_MACHINE_UNLOCKED);
    mHighlight->showAnew();
}

void LobbyCompact::onEarlyUnlock(const CNotificationData& data) {
    // A popup may have turned the carousel while the store was busy.
    const std::string sku = data["machineSku"].toText();
    // The ring jumps before the locks are refreshed, so that the highlight is redone for the
    // bought machine. With no sku or no card the locks are still updated, but there is no
    // celebration and no launch.
    const bool hasCard = !sku.empty() && mCarousel->goTo(sku);
    updateMachinesLock(false);
    if (!hasCard)
        return;

    // goTo has just succeeded for this sku, so the card is found.
    const MachineContainer& card = *mCarousel->findCard(sku);
    LobbyReports::showMachineUnlockEffect(*this, card);
    // The refresh above has already started to grow Play, so it is hidden by its visibility, which
    // the tween leaves alone.
    mHighlightParts.play->setVisible(false);
    send(ACTION_LOCK_UI, {{"elements", ValueList{Lobby::ALL_ELEMENTS}}});
    // The delay is bound to the canvas, so it does not outlast this build of the lobby. The
    // machine is captured now, because another card may be in the middle by the time the
    // celebration ends.
    Engine::current().clock().delayCall(mCanvas->lifetime(), LobbyReports::UNLOCK_CELEBRATION_SECONDS,
                                        [this, machine = card.getDef()] {
                                            mUnlockedToLaunch = machine;
                                            launchUnlockedWhenUncovered();
                                        });
}

// Called once when the celebration ends and then in each frame, so a popup only postpones the
// launch until it closes.
void LobbyCompact::launchUnlockedWhenUncovered() {
    // A purchase that the store reports again at a start completes under the lobby's greetings: entering the machine
    // then would close the free scratch card in the player's hand, and with it the card's prize.
    if (mUnlockedToLaunch && CPopupMng::getPopupCnt() == 0)
        launchGame(std::exchange(mUnlockedToLaunch, nullptr));
}

void LobbyCompact::onKeyDown(const CNotificationData& key) {
    if (key["keyCode"].toInt() != SKIP_TUTORIAL_KEY || flashVars().get("isVIP").toText() != "true")
        return;
    send(TUTORIAL_END);
    // The ending gives the controls back, but not the carousel and the machines: the lessons hold those until the
    // player enters a machine or turns the carousel, and a skipped lesson never gets there.
    mCarousel->setScrollDisabled(false);
    mLockMachinesEntering = false;
}

// Cards are handled apart from the canvas's own children because their size and alpha depend on
// their place in the ring; growing them all to 1 would flatten it.
void LobbyCompact::showElement(const std::string& name) {
    const auto isMeant = [&](const DisplayObject& object) {
        return name == Lobby::ALL_ELEMENTS || name == object.name();
    };
    for (const DisplayObjectPtr& child : mCanvas->children()) {
        if (isMeant(*child))
            popIn(child, 1, 1);
    }
    for (const auto& card : mCarousel->cards()) {
        if (isMeant(*card))
            popIn(card, mCarousel->scaleOf(*card), mCarousel->alphaOf(*card));
    }
    // This runs for every name. The loop above may have grown the offer's two parts to full size,
    // and they should appear only through the highlight.
    popIn(mOffer->character(), 0, 0);
    popIn(mOffer->bubble(), 0, 0);
}

// The name is looked up on the screen first and then among the cards. Nothing happens if neither
// has it, if the effect is of another type, or if the action is not to show.
void LobbyCompact::pulseElement(const CNotificationData& action) {
    const auto effect = action["effect"].as<DisplayObjectEffectScale>();
    const std::string name = action["element"].toText();
    auto element = getDisplayObject(name);
    if (!element)
        element = mCarousel->container().childByName(name);
    if (action["visible"].truthy() && effect && element)
        effect->setDisplayObject(element);
}

} // namespace vespry
