/*
 * Brings the game up in two steps, so that a picture is on screen while the slow part runs, and
 * passes the runtime's foreground and background changes on to the stage and the engine. The start
 * parameters come first, because the flow is created from them.
 */
#include "app/TheVespryMobileAndroid.h"

#include "app/Game.h"
#include "core/config/Config.h"
#include "core/config/EmbeddedAssets.h"
#include "core/config/StartParameters.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "platform/Runtime.h"
#include "platform/gpu/Bitmap.h"

namespace vespry {

namespace {

// Built on demand and not as a constant, since `wireGame` sets `Config` and the language comes
// from the running `Runtime`. The VIP flag is text because `runDebugShortcut` compares it with
// "true".
ValueMap startParameters() {
    return {{"assetsPath", Config::BASE_URL},
            {"assetsLUT", Config::ASSETSLUT_URL},
            {"feed_target_url", Config::FEED_TARGET_URL},
            {"server", Config::SERVER_URL},
            {"isConnected", Config::COMMUNICATION_WITH_SERVER},
            {"platform_type", "device"},
            {"facebook_app_id", Config::APP_ID_FACEBOOK},
            {"locale", Runtime::current().language()},
            {"game_version", TheVespryMobileAndroid::GAME_VERSION},
            {"build_platform", Config::PLATFORM},
            {"isVIP", Config::DEBUG ? "true" : "false"},
            {"tutorialCompleted", true}};
}

} // namespace

TheVespryMobileAndroid::TheVespryMobileAndroid() {
    addedToStage.connect(lifetime(), [this] { init(); });
}

void TheVespryMobileAndroid::init() {
    flashVars() = startParameters();
    stage()->setColor(WHITE);
    Runtime::current().setKeepAwake(true);
    // A lost GPU context (a driver reset, a display switched) must not leave the game's pictures blank.
    Engine::current().setRestoresLostContext(true);
    showStartupPicture();
    listenToRuntime();
    // Deferred so that the frame which `main` draws right after adding this root still shows the
    // picture; making the game here would hold that frame up.
    Runtime::current().timers().nextFrame(lifetime(), [this] { startGame(); });
}

void TheVespryMobileAndroid::showStartupPicture() {
    const auto picture = addChild(create<Image>(Texture::fromBitmap(EmbeddedAssets::bitmap(EmbeddedAssets::Startup))));
    picture->setName(EmbeddedAssets::Startup);
    picture->setPosition((stage()->stageWidth() - picture->width()) / 2,
                         (stage()->stageHeight() - picture->height()) / 2);
}

void TheVespryMobileAndroid::listenToRuntime() {
    Runtime& runtime = Runtime::current();
    // Only these two orientations are refused; a change to another one passes untouched.
    runtime.orientationChanging.connect(lifetime(), [](OrientationChange& change) {
        if (change.after == Orientation::Default || change.after == Orientation::UpsideDown)
            change.cancelled = true;
    });
    runtime.activated.connect(lifetime(), [this] {
        stage()->event(Game::ACTIVATE_EVENT).emit();
        Engine::current().start();
    });
    // The event goes out before the engine stops, so the sound is told to pause while the engine
    // still runs.
    runtime.deactivated.connect(lifetime(), [this] {
        stage()->event(Game::DEACTIVATE_EVENT).emit();
        Engine::current().stop();
    });
}

void TheVespryMobileAndroid::startGame() {
    removeChildren(true);
    mGame = addChild(create<Game>());
    // The application may have gone to the background since `init`. Starting regardless would undo
    // the stop made on deactivation.
    if (Runtime::current().isActive())
        Engine::current().start();
}

} // namespace vespry
