/*
 * Runs the game on the stage: once added there, it builds the flow, the metrics and the layers,
 * then asks for the login state. These three share the one message center that the game owns. A
 * frame's time becomes whole milliseconds, which go to the flow first and to the layers after it.
 * Keys pass the debug shortcuts before they become tasks, whereas a change of state goes directly
 * to the flow.
 */
#include "app/Game.h"

#include "base/Numbers.h"
#include "core/config/Config.h"
#include "core/config/EmbeddedAssets.h"
#include "core/config/StartParameters.h"
#include "core/config/VelumarConfiguration.h"
#include "core/display/CLayerMng.h"
#include "core/tracking/CRMMetricsFactory.h"
#include "core/tracking/IMetricsRouter.h"
#include "core/utils/PKDebug.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "platform/Runtime.h"
#include "slots/flow/Factories.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/flow/SlotsSoundBox.h"
#include "slots/notification/SlotsNotificationTask.h"

#include <algorithm>

namespace vespry {

using namespace CNotificationTask;

namespace {

constexpr double MS_PER_SECOND = 1000;

/// False for a key that is no shortcut.
bool runDebugShortcut(const KeyInput& key) {
    // Both conditions must hold, and the flag is compared as text. Otherwise the keys below are
    // ordinary ones and go on to the game.
    if (!Config::DEBUG || flashVars().get("isVIP").toText() != "true")
        return false;
    Engine& engine = Engine::current();
    if (key.keyCode == KeyCode::MENU || (key.ctrlKey && key.keyCode == KeyCode::SPACE)) {
        PKDebug::toggle();
        engine.setShowStats(!engine.showStats());
    } else if (key.ctrlKey && key.keyCode == 'M') {
        PKDebug::toggleFullScreen();
    } else if (key.ctrlKey && key.keyCode == 'P') {
        engine.isRunning() ? engine.stop() : engine.start();
    } else {
        // The caller sends on a key that is refused here; one that was handled never reaches the
        // message center.
        return false;
    }
    return true;
}

} // namespace

Game::Game() {
    // `wireGame` resets this configuration and fills `Config`, so a `Game` has to be constructed
    // after it.
    VelumarConfiguration::mDebug = Config::DEBUG;
    VelumarConfiguration::mMasterWidth = Config::MASTER_WIDTH;
    VelumarConfiguration::mMasterHeight = Config::MASTER_HEIGHT;
    VelumarConfiguration::mResourcesQueue = Config::RESOURCES_QUEUE;
    addedToStage.connect(lifetime(), [this] { init(); });
}

void Game::init() {
    listenToStage();
    centerGameCanvas();
    PKDebug::startDebug();
    EmbeddedAssets::buildDefaultfont();

    // The frame and key handlers connected above use `mApplication` without a null check, so it
    // must exist before the next frame or key arrives.
    mApplication = create<SlotsFlow>(flashVars());
    mApplication->setMessageCenter(&mMessageCenter);
    mApplication->init();
    startMetrics();
    CLayerMng::getInstance().init(*this, *stage());
    CLayerMng::getInstance().setMessageCenter(&mMessageCenter);

    if (Config::USE_BETABLE) {
        mMessageCenter.send(SlotsNotificationTask::INITIALLIZE_BETABLE,
                            {{"clientID", Config::BETABLE_CLIENT_ID},
                             {"clientSecrete", Config::BETABLE_CLIENT_SECRET},
                             {"redirectURL", Config::BETABLE_REDIRECT_URL}});
    }
    // Comes last, when the flow, the metrics and the layers already have their message center.
    requestState(SlotsFlow::STATE_LOGIN);
}

void Game::listenToStage() {
    stage()->enterFrame.connect(lifetime(), [this](double seconds) { onEnterFrame(seconds); });
    stage()->keyDown.connect(lifetime(), [this](const KeyInput& key) { onKeyDown(key); });
    stage()->event(CApplication::CLOSE_EVENT).connect(lifetime(), [] {
        PKDebug::trace("exit application");
        Runtime::current().exit();
    });
    // `TheVespryMobileAndroid` emits this event and the next one. Here they only change the sound;
    // the engine is started and stopped there.
    stage()->event(ACTIVATE_EVENT).connect(lifetime(), [this] {
        mMessageCenter.send(SOUND_STATUS, {{"status", SlotsSoundBox::STATUS_RESUME}});
    });
    stage()->event(DEACTIVATE_EVENT).connect(lifetime(), [this] {
        mMessageCenter.send(SOUND_STATUS, {{"status", SlotsSoundBox::STATUS_PAUSE}});
    });
}

void Game::centerGameCanvas() {
    using Config::MASTER_HEIGHT, Config::MASTER_WIDTH;
    // Both sizes serve as divisors below, so neither may be 0.
    const int screenWidth = stage()->stageWidth();
    const int screenHeight = stage()->stageHeight();
    // The stage keeps the master size on one axis and grows on the other, so there are no bars.
    const int width = std::max(MASTER_WIDTH, MASTER_HEIGHT * screenWidth / screenHeight);
    // Were the master 800 x 600 and the screen 1600 x 900, the width would be max(800, 600 * 1600
    // / 900) = 1066 and the height max(600, 800 * 900 / 1600) = 600.
    const int height = std::max(MASTER_HEIGHT, MASTER_WIDTH * screenHeight / screenWidth);
    stage()->setStageSize(width, height);
    // Splits the spare space evenly, in that example (1066 - 800) / 2 = 133 on the left and 0
    // above, so children can keep using master coordinates.
    setPosition((width - MASTER_WIDTH) / 2, (height - MASTER_HEIGHT) / 2);
}

void Game::startMetrics() {
    const auto& createMetrics = Factories::getInstance().metrics;
    // Without a metrics factory the game runs untracked.
    if (!createMetrics)
        return;
    const std::shared_ptr<IMetricsRouter> metrics = createMetrics();
    metrics->setMessageCenter(&mMessageCenter);
    metrics->setCRMDevice(CRMMetricsFactory::MOBILE);
    metrics->setCRMEnvironment(Config::CRM_ENVIRONMENT);
    // Registered only when fully set up, so the facade never holds a router without its message
    // center.
    PersistenceFacade::getInstance().registerMetrics(metrics);
}

void Game::requestState(int state) {
    // Straight to the flow: the other receivers of this task react to a change of screen, which this is not.
    const auto request = pooled();
    request->set("state", state);
    mApplication->notify(FLOW_CHANGE_STATE, request.get());
}

void Game::onEnterFrame(double seconds) {
    // The part of a millisecond that a frame leaves goes to the next, or every countdown would lag behind the tweens:
    // at 60 frames a second, 16 of each 16.7 ms.
    const double exactMs = seconds * MS_PER_SECOND + mUnspentMs;
    // Two frames of 16.7 ms: the first gives 16 and leaves 0.7, the second then has 17.4, gives 17
    // and leaves 0.4.
    const int wholeMs = toInt(exactMs);
    mUnspentMs = exactMs - wholeMs;
    // Time above the limit is dropped, not carried over, because the remainder was taken before
    // the clamp: outside debug, a frame of 2 s updates by 500 ms and the other 1500 are gone. The
    // lower bound keeps a step from being 0.
    const int dt = std::clamp(wholeMs, 1, Config::DEBUG ? MAX_DELTA_TIME_DEBUG_MS : MAX_DELTA_TIME_MS);
    mApplication->update(dt);
    CLayerMng::getInstance().extendedUpdate(dt);
}

void Game::onKeyDown(const KeyInput& key) {
    if (runDebugShortcut(key))
        return;
    // There is no return here: the back key also goes out as a task, like other keys.
    if (key.keyCode == KeyCode::BACK)
        requestState(SlotsFlow::STATE_EXIT);
    mMessageCenter.send(
        KEY_DOWN,
        {{"keyCode", key.keyCode}, {"ctrlKey", key.ctrlKey}, {"altKey", key.altKey}, {"shiftKey", key.shiftKey}});
}

} // namespace vespry
