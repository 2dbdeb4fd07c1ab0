/*
 * Sets up a visit to one machine and puts its parts together. extendedInit() adds the slot
 * machine, its controls and its mini-game as children, and the load steps then create the scenery
 * on two sprites, the canvas and a foreground that goes into a layer of its own. While the visit
 * lasts, the screen fades the foregrounds around mini-games, updates the tutorial and offers
 * popups after winning free spins. What extendedBegin() switches off at the connector,
 * extendedEnd() switches on again.
 */
#include "slots/machine/SlotsMachineScreen.h"

#include "core/builder/CResourceToken.h"
#include "core/config/Config.h"
#include "slots/flow/Factories.h"
#include "slots/flow/ITutorial.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/machine/MachineCues.h"
#include "slots/machine/MachineScenery.h"
#include "slots/machine/SlotsMachine.h"
#include "slots/notification/FeedShares.h"
#include "slots/notification/SlotsNotificationDataFactory.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

constexpr char TUTORIAL_GROUP[] = "tutorial_sp";
constexpr int RATE_US_DELAY_MS = 1;

ProfilePlayer* player() {
    return PersistenceFacade::getInstance().getProfilePlayer();
}

// Does nothing when there is no external connector.
void enableRequests(bool enabled) {
    if (IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector())
        connector->setRequestsEnabled(enabled);
}

} // namespace

SlotsMachineScreen::SlotsMachineScreen() : CDrawable(SlotsComponentName::SLOT_MACHINE_SCREEN) {
    // The foregrounds lie above the mini-game, so they would cover it if they stayed visible.
    on(MINIGAME_START, [this] { mScenery->fadeForegroundsTo(0); });
    on(MINIGAME_END, [this] { mScenery->fadeForegroundsTo(1); });
    on(FREE_SPIN_END, &SlotsMachineScreen::onFreeSpinsEnd);
    on(FLOW_GO_TO_MACHINE, [this] { send(CNotificationTask::FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}}); });
}

SlotsMachineScreen::~SlotsMachineScreen() = default;

void SlotsMachineScreen::extendedInit() {
    CDrawable::extendedInit();
    mLayer = CLayerMng::LAYER_BACKGROUND;
    mMachineDef = PersistenceFacade::getInstance().getGame();

    addChildren(create<SlotsMachine>());
    addControls();
    addMinigame();
    // mTutorial stays null when no runner is registered or the player has completed the tutorial,
    // which is why its later uses test it.
    if (const auto& makeTutorial = Factories::getInstance().tutorialRunner;
        makeTutorial && !player()->mTutorialComplete)
        mTutorial = makeTutorial(TUTORIAL_GROUP);
}

void SlotsMachineScreen::addControls() {
    const ScreenConfig& screens = Factories::getInstance().screens;
    const auto& make =
        mMachineDef->isBetable() ? screens.SLOTS_UI_SINGLE_PLAYER_BETABLE : screens.SLOTS_UI_SINGLE_PLAYER;
    // Controls are optional: without a factory for this kind of machine, none are added.
    if (make)
        addChildren(make(mMachineDef->getSku()));
}

void SlotsMachineScreen::addMinigame() {
    // A type without a registered factory gives a machine with no mini-game.
    if (const auto& make = Factories::getInstance().minigames.get(mMachineDef->getMinigameType()))
        addChildren(make());
}

TokenList SlotsMachineScreen::getTokenList() {
    TokenList steps;
    steps.add().after(SlotsComponentName::MECHANIC_DEF_MNG).then([this] {
        // MachineScenery is built on references to both sprites, so they must exist before the
        // next step.
        mCanvas = create<Sprite>();
        mForeground = create<Sprite>();
    });
    steps.add<CResourceToken>().then(
        [this] { mScenery = std::make_unique<MachineScenery>(*mMachineDef, *mCanvas, *mForeground); });
    steps.add().then([this] {
        mScenery->addParticles();
        mScenery->addParallaxForegrounds();
    });
    steps.add().then([this] {
        if (mTutorial) {
            // The tutorial gets its message center before it loads.
            mTutorial->setMessageCenter(messageCenter());
            mTutorial->load();
        }
    });
    return steps;
}

void SlotsMachineScreen::extendedBegin() {
    CDrawable::extendedBegin();
    // The foreground hangs in another layer and not under mCanvas, so releaseCanvas() is not
    // enough for it and extendedUnbuild() removes it separately.
    send(
        CNotificationTask::ADD_CHILD_IN_LAYER,
        {{"layer", CLayerMng::LAYER_FOREGROUND_EFFECTS}, {"align", CLayerMng::CENTER}, {"displayObject", mForeground}});
    MachineCues::playMusic(*this, SlotsSoundList::MUSIC_AMBIENT, mMachineDef->getSoundGroup());
    mScenery->placeParticles();
    // A machine of another service is none of the game server's business.
    if (mMachineDef->getService() != MachineDefinition::SERVICE_SLOTS)
        enableRequests(false);
}

void SlotsMachineScreen::extendedUpdate(int dt) {
    if (mTutorial)
        mTutorial->update(dt);
}

void SlotsMachineScreen::resize() {
    mScenery->placeParticles();
}

void SlotsMachineScreen::extendedEnd() {
    CDrawable::extendedEnd();
    // Undoes what extendedBegin() may have done. It runs for every machine, since enabling
    // requests that are already enabled changes nothing here.
    enableRequests(true);
}

void SlotsMachineScreen::extendedUnbuild() {
    if (mTutorial) {
        if (player())
            player()->mTutorialCompletedGroups.push_back(mTutorial->getName());
        mTutorial->destroy();
        mTutorial = nullptr;
    }
    // The scenery refers to both sprites, so it has to go before them.
    mScenery = nullptr;
    if (mForeground)
        mForeground->removeFromParent(true);
    mForeground = nullptr;
    releaseCanvas();
}

void SlotsMachineScreen::onFreeSpinsEnd(const CNotificationData& data) {
    // A missing amount reads as 0, so a series without a win brings up neither popup.
    if (data["winAmount"].toNumber(0) <= 0)
        return;
    if (mMachineDef->getService() == MachineDefinition::SERVICE_SLOTS) {
        const auto offer = SlotsNotificationDataFactory::getIngameNotificationObject();
        offer->set("sku", "freeSpins");
        offer->set("callback", FeedShares::SHARE_FREE_SPINS);
        send(LAUNCH_FEED_POPUP, offer);
    }
    const auto& makePopup = Factories::getInstance().rateUsPopup;
    // In a browser the popup also needs FLAG_USE_LIKE_BUTTON. The player's flag is set before
    // opening, so a later series of free spins does not ask again.
    if (makePopup && (!Config::BROWSER || Config::FLAG_USE_LIKE_BUTTON) && !player()->shownRateUsPopup) {
        player()->shownRateUsPopup = true;
        // Without the message center: its button makes no click and reports no press.
        MachineCues::openPopup(*this, makePopup(nullptr), RATE_US_DELAY_MS);
    }
}

} // namespace vespry
