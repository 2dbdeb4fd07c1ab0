#include "slots/flow/SlotsFlow.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/builder/CBuilder.h"
#include "core/config/Config.h"
#include "core/display/CLayerMng.h"
#include "core/display/ui/CUIMng.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/PKDebug.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/display/Sprite.h"
#include "platform/Runtime.h"
#include "services/adverts/Adverts.h"
#include "services/vibration/VibrationController.h"
#include "slots/flow/Factories.h"
#include "slots/flow/FlowContents.h"
#include "slots/flow/FlowPopups.h"
#include "slots/flow/IRealMoneyService.h"
#include "slots/flow/IScreenLock.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/UIConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/SettingsDef.h"

#include <array>
#include <chrono>
#include <optional>
#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

constexpr std::array<const char*, SlotsFlow::NUM_STATES> STATE_NAMES = {"INIT", "LOADING", "PAUSE", "MENU",
                                                                        "GAME", "EXIT",    "LOGIN", "CHOOSE_GAME_MODE"};
constexpr double INTENDED_FRAME_RATE = std::chrono::duration<double>(1) / FrameLoop::FRAME_TIME;
constexpr double START_VIBRATION_LENGTH = 1000;
/// Where in-game notifications of the browser build hang, as shares of the stage.
constexpr Point NOTIFICATION_ANCHOR{0.8, 0.2};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// A host page and the regional edition switch some features.
void applyEdition(const ValueMap& flashVars) {
    const auto pageSays = [&](std::string_view key) -> std::optional<bool> {
        if (!Config::BROWSER || !flashVars.contains(key))
            return std::nullopt;
        return flashVars.get(key).toText() == "true";
    };
    Config::FLAG_USE_LIKE_BUTTON = pageSays("showLike").value_or(Config::FLAG_USE_LIKE_BUTTON);
    if (contains(Config::APP_ID, "ivespryuk"))
        Config::FLAG_USE_LIKE_BUTTON = Config::FLAG_USE_SOCIAL_PLATFORM = Config::FLAG_USE_FRIENDS = false;
    if (const auto nativePurchase = pageSays("showNativePlatformPurchase"))
        Config::FLAG_USE_SCRATCH_CARDS = Config::FLAG_SHOW_GAME_SHOP = !*nativePurchase;
    Config::FLAG_ALLOW_EARLY_UNLOCK = pageSays("allowEarlyUnlock").value_or(Config::FLAG_ALLOW_EARLY_UNLOCK);
}

IExternalConnector* connector() {
    return PersistenceFacade::getInstance().getExternalConnector();
}

} // namespace

SlotsFlow::SlotsFlow(const ValueMap& flashVars)
    : CApplication(flashVars, Config::REQUEST_ASSETS_LUT, Config::USE_ASSETS_LUT),
      mContents(std::make_unique<FlowContents>(*this)),
      mPopups(std::make_unique<FlowPopups>(*this)) {
    applyEdition(flashVars);
    VibrationController::getInstance().vibrate(START_VIBRATION_LENGTH);
    mContents->addPermanentComponents();

    on(FLOW_LOADING_END, [this] { setLoadingScreen(nullptr); });
    on(SERVER_LOG_IN_RESPONSE, &SlotsFlow::onLogin);
    on(SERVER_LOG_OUT_RESPONSE, [this](const CNotificationData& data) { mPopups->showForcedLogout(data); });
    on(REMOVE_FULL_SCREEN, [] { Runtime::current().window().setFullScreen(false); });
    on(SERVER_MERGE_ACCOUNTS_REQUEST,
       [this](const CNotificationData& data) { mPopups->showMergeAccounts(data["accounts"]); });
    on(PROFILE_XP_LEVEL_UP, [this] { mPopups->showLevelUp(); });
    on(PROFILE_MACHINE_UNLOCKED, [this] { mPopups->showMachineUnlocked(); });
    on(ACTION_OPEN_POPUP_INVITE_FRIENDS,
       [this](const CNotificationData& data) { mPopups->showInviteFriends(data["inactivityMode"].truthy()); });
    on(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE, &SlotsFlow::onPurchasesRestored);
    // A dialog of the social network or the store lies over "Still there?", and its answer may lock the screen for a
    // request: paused, the game would neither carry the request on nor fade the lock away.
    on(SCREEN_LOCK_SHOW, [this] { unpause(); });
}

SlotsFlow::~SlotsFlow() = default;

void SlotsFlow::extendedInit() {
    CApplication::extendedInit();
    if (Config::DEBUG)
        CBuilder::getInstance().setMessageCenter(mMessageCenter);
    CResourceMng::getInstance().setDefaultFont(ResourceConstants::FONT_GROBOLD);

    const Factories& factories = Factories::getInstance();
    if (Config::USE_CHART_BOOSTER && factories.adverts) {
        mAdverts = factories.adverts();
        mAdverts->startSession(Config::APP_ID_CHART_BOOST, Config::APP_SIG_CHART_BOOST);
    }
    if (Config::USE_TAPJOY && factories.startOfferWall)
        factories.startOfferWall(Config::APP_ID_TAPJOY, Config::APP_SIG_TAPJOY);
}

void SlotsFlow::setResourcesMngDisplayResolution() {
    const std::string system = toLower(Runtime::current().operatingSystemName());
    const bool needsSmallArt = contains(system, "ipod") || contains(system, "ipad1,1");
    if (needsSmallArt || contains(system, "iphone3") || contains(system, "iphone2"))
        Config::SHIT_DEVICE_MEMORY_USAGE = true;

    const Rect viewport = Engine::current().viewport();
    const int divisor = needsSmallArt ? 2 : 1;
    CResourceMng::getInstance().setDisplayResolution(toInt(viewport.width) / divisor, toInt(viewport.height) / divisor);
}

void SlotsFlow::extendedBegin() {
    addNotificationAnchor();
    if (const auto& test = Factories::getInstance().testInternetConnection) {
        test([](bool connected) {
            if (!connected)
                FlowPopups::showLostConnection();
        });
    }
}

void SlotsFlow::addNotificationAnchor() {
    const CLayerMng& layers = CLayerMng::getInstance();
    const auto anchor = create<Sprite>();
    anchor->setName(UIConstants::UI_PUSH_NOTIFICATIONS_POSITION_REFERENCE_DO);
    anchor->setTouchable(false);
    anchor->setPosition(layers.getStageWidth() * NOTIFICATION_ANCHOR.x,
                        layers.getStageHeight() * NOTIFICATION_ANCHOR.y);
    CUIMng::getInstance().registerElement(anchor);
    send(ADD_CHILD_IN_LAYER,
         {{"layer", CLayerMng::LAYER_POPUP}, {"align", CLayerMng::TOP_CENTER}, {"displayObject", anchor}});
}

void SlotsFlow::extendedUpdate(int dt) {
    CApplication::extendedUpdate(dt);
    mPopups->update();
    if (!Config::BROWSER && !mStatistics.quality(INTENDED_FRAME_RATE))
        PersistenceFacade::getInstance().setQuality(false);
}

void SlotsFlow::changeState(int state) {
    showInterstitialBefore(state);
    if (state == STATE_EXIT) {
        send(EXIT_GAME);
    } else if (state == STATE_PAUSED || mStateCurrent == STATE_PAUSED) {
        CApplication::changeState(state);
    } else {
        mStatePrevious = mStateCurrent;
        mStateNew = state;
        if (mStatePrevious == STATE_LOADING)
            arrive();
        else
            depart();
    }
    PKDebug::log("Flow", "Changing state from {} to {}", STATE_NAMES.at(mStatePrevious), STATE_NAMES.at(mStateCurrent));
}

void SlotsFlow::depart() {
    mStateCurrent = STATE_LOADING;
    std::optional<std::string> skin;
    if (const auto machine = PersistenceFacade::getInstance().getGame(); machine && mStateNew == STATE_GAME)
        skin = machine->getAssetsGroup();

    // A bonus game left before its end never runs the level check that its spin put off: the level that the spin
    // passed is announced as the machine is left, while the rules that a reload drops are still there.
    if (mStatePrevious == STATE_GAME)
        send(PROFILE_XP_COMPUTE);
    if (std::exchange(mRulesDirty, false))
        mContents->reloadRules();
    mContents->change(mStatePrevious, mStateNew);

    if (const auto& makeScreen = Factories::getInstance().loadingScreen) {
        const auto screen = makeScreen(skin, lifetime().guard([this] { onLoadingScreenBeginCB(); }), true);
        addChildren(screen);
        enableComponentByName(SlotsComponentName::LOADING_SCREEN);
        setLoadingScreen(screen);
    } else {
        onLoadingScreenBeginCB();
    }
}

void SlotsFlow::onLoadingScreenBeginCB() {
    CBuilder::getInstance().start();
    if (Config::BROWSER && mStatePrevious == STATE_INIT && connector())
        connector()->requestTask("flashLoading");
}

void SlotsFlow::arrive() {
    mStateCurrent = mStateNew;
    removeComponent(SlotsComponentName::LOADING_SCREEN);
    if (mStateCurrent != STATE_MENU)
        return;
    if (!std::exchange(mFlashReady, true) && connector())
        connector()->flashReady();
    send(APPLICATION_CREATE_INACTIVITY_TIMER,
         {{"inactivityInterval", PersistenceFacade::getInstance().getSettings()->getInactivityInterval()}});
}

void SlotsFlow::showInterstitialBefore(int state) {
    const bool isBreak = state == STATE_PAUSED || state == STATE_MENU || state == STATE_GAME;
    if (!mAdverts || !isBreak || mStatePrevious == STATE_LOADING)
        return;
    ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    if (player && player->mTutorialComplete && !player->mChartboostShown) {
        mAdverts->showInterstitial();
        player->mChartboostShown = true;
    }
}

void SlotsFlow::onLogin() {
    if (Config::BROWSER)
        return;
    mPopups->dismissForcedLogout();
    // The session that this login replaced may have booked what its lost answers never told, as a purchase's credit
    // asked for just before, and the account may be another one: the lobby reads the player anew, from a machine too.
    mContents->markPlayerStale();
    const bool mayChoose = mStateCurrent == STATE_LOGIN && isRealMoneyApplicable();
    send(FLOW_CHANGE_STATE, {{"state", mayChoose ? STATE_CHOOSE_GAME_MODE : STATE_MENU}});
    send(POPUP_REMOVE_ENQUEUED);
}

bool SlotsFlow::isRealMoneyApplicable() const {
    const auto* service = dynamic_cast<IRealMoneyService*>(getChildrens().find(SlotsComponentName::BETABLE_MNG));
    return service && service->checkIsApplicableForBetable();
}

// Whoever locked the screen waits behind it for an answer, and mostly belongs to the screen: leaving that, as the
// lobby does by itself once an early unlock has been bought, would tear it down with the request, and leave the lock
// up for good. Those who end a request lift the lock before or as they ask for another screen.
bool SlotsFlow::holdsStateChange(int) const {
    return isScreenLocked();
}

bool SlotsFlow::isScreenLocked() const {
    const auto* lock = dynamic_cast<IScreenLock*>(getChildrens().find(SlotsComponentName::SCREEN_LOCK));
    return lock && lock->isScreenLocked();
}

void SlotsFlow::onPurchasesRestored() {
    ScreenLockHolder::hide(*this, ScreenLockHolder::RESTORE);
    // The new lobby's profile is read from the server, and without a session it would wait on the loading screen for
    // good. A player who has lost the session keeps this lobby: the login that ends the loss rebuilds it anyway.
    if (mStateCurrent == STATE_MENU && connector() && connector()->isLogged())
        send(FLOW_CHANGE_STATE, {{"state", STATE_MENU}});
}

void SlotsFlow::openInactivityPopup() {
    mPopups->showIdle();
}

} // namespace vespry
