/*
 * Plays the game inside a StubGame and checks what it does at its edges: stage geometry, start
 * parameters, frame times, keys, logging, background and shutdown. A test starts the game from a
 * few settings, brings its flow to a state where that matters, and lets frames pass with step,
 * skip or wait. The results are read from the recorded tasks, the engine and the stub components
 * that count their updates.
 */
#include "app/Game.h"

#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "slots/flow/SlotsComponentName.h"
#include "support/LogCapture.h"
#include "support/game/StubGame.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using SlotsComponentName::LOGIN_SCREEN;

// The 480 by 320 master area is scaled until it just fits, and the stage grows to fill the rest of
// the screen. At 800 by 480 the scale is 1.5, so the stage is 800 / 1.5 = 533 points wide and the
// master area starts at (533 - 480) / 2 = 26. A 1024 by 768 screen is limited by its width
// instead, which leaves 20 points above and below.
TEST(GameTest, FitsTheStageAroundTheCentredMasterArea) {
    struct Case {
        int width, height;
        // Holds two things: its corner is the game's position on the stage, its size is that of
        // the stage.
        Rect masterOnStage;
    };
    for (const auto& [width, height, expected] : {Case{800, 480, {26, 0, 533, 320}},
                                                  {1136, 640, {44, 0, 568, 320}},
                                                  {1024, 768, {0, 20, 480, 360}},
                                                  {480, 320, {0, 0, 480, 320}}}) {
        StubGame game({.width = width, .height = height});
        EXPECT_EQ(game.game().position(), expected.topLeft()) << width;
        EXPECT_EQ(game.stage().stageWidth(), expected.width);
        EXPECT_EQ(game.stage().stageHeight(), expected.height);
        EXPECT_EQ(game.engine().viewport(), (Rect{0, 0, 1.0 * width, 1.0 * height})) << "no bars";
    }
}

// The types count as well as the values: isVIP is a text, while isConnected is a boolean and the
// opposite of the offline setting.
TEST(GameTest, HandsTheSettingsOnAsStartParameters) {
    const LogCapture quiet;
    StubGame game({.language = "de", .offline = true, .debug = true});
    EXPECT_EQ(flashVars()["locale"], "de");
    EXPECT_EQ(flashVars()["isVIP"], "true");
    EXPECT_EQ(flashVars()["isConnected"], false);
    EXPECT_EQ(flashVars()["assetsLUT"], flashVars()["server"].toText() + "assetsLUT");
    EXPECT_TRUE(game.desktop().keptAwake);
    EXPECT_FALSE(game.isShown("Startup"));
}

TEST(GameTest, HasTheEngineRestoreALostContext) {
    // The hook turns the setting off first, so that finding it on proves that the game did it and
    // not an engine default.
    StubGame game({.prepare = [](GameDriver& driver) { driver.engine().setRestoresLostContext(false); }});
    EXPECT_TRUE(game.engine().restoresLostContext());
}

// After a long gap a component is told of 500 ms at most, or 200 when debugging. A frame that took
// no time still counts as 1, so components never see a zero step here.
TEST(GameTest, ClampsTheFrameTime) {
    const LogCapture quiet;
    for (const bool debug : {false, true}) {
        StubGame game({.debug = debug});
        game.waitForState(SlotsFlow::STATE_LOGIN);
        game.skip(3);
        EXPECT_EQ(game.stub(LOGIN_SCREEN).lastDt, debug ? 200 : 500);
        game.skip(0);
        EXPECT_EQ(game.stub(LOGIN_SCREEN).lastDt, 1);
    }
}

// Countdowns that add up the frames' milliseconds keep pace with the tweens, which go by the frames' seconds.
TEST(GameTest, HandsTheComponentsEveryMillisecondOfTheFrames) {
    StubGame game;
    game.waitForState(SlotsFlow::STATE_LOGIN);
    const StubComponent& screen = game.stub(LOGIN_SCREEN);
    const long before = screen.totalDt;
    const double startMs = game.clock().nowMs();
    game.wait(10);
    // The tolerance is for the whole wait, not for a frame. Cutting 16.67 ms frames down to 16
    // would already exceed it after two of them.
    EXPECT_NEAR(screen.totalDt - before, game.clock().nowMs() - startMs, 1);
}

// A loading phase may wait for good on what never comes; leaving the game must not wait with it.
TEST(GameTest, EscapeLeavesTheGameEvenWhileItLoads) {
    StubGame game;
    game.waitForState(SlotsFlow::STATE_LOADING);
    game.pressKey(KeyCode::BACK);
    EXPECT_EQ(game.tasks().last(KEY_DOWN)["keyCode"], KeyCode::BACK);
    game.step(3);
    EXPECT_EQ(game.runtime().exitStatus(), 0);
    EXPECT_EQ(game.tasks().count(EXIT_GAME), 1);
    // The flow has not moved on, so the exit did not depend on loading being finished.
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_LOADING);
}

TEST(GameTest, ShortcutsWorkOnlyWhenDebugging) {
    const LogCapture log;
    for (const bool debug : {false, true}) {
        StubGame game({.debug = debug});
        game.waitForState(SlotsFlow::STATE_LOGIN);
        game.pressKey({.keyCode = KeyCode::SPACE, .ctrlKey = true});
        game.pressKey({.keyCode = 'P', .ctrlKey = true});
        // Without debugging both key presses go out as ordinary KEY_DOWN tasks. With it they are
        // used up as shortcuts, which stop the engine and bring the log onto the screen.
        EXPECT_EQ(game.tasks().count(KEY_DOWN), debug ? 0 : 2);
        EXPECT_EQ(game.engine().isRunning(), !debug);
        EXPECT_EQ(game.showsText("[Flow] Changing state from LOADING to LOGIN"), debug);
        if (debug)
            game.saveScreenshot("debug-console");
    }
}

TEST(GameTest, NeverLogsItsSecrets) {
    const LogCapture log;
    StubGame game({.debug = true, .prepare = [](GameDriver&) {
                       Config::USE_CHART_BOOSTER = Config::USE_TAPJOY = Config::USE_BETABLE = true;
                       Config::APP_ID_FLURRY = Config::APP_SIG_CHART_BOOST = Config::APP_SIG_TAPJOY = "hush";
                       Config::BETABLE_CLIENT_SECRET = "hush";
                   }});
    game.enterLobby();
    // Shows that the log was really captured as far as the lobby; an empty one would pass the next
    // check too.
    EXPECT_TRUE(log.contains("to MENU"));
    EXPECT_FALSE(log.contains("hush"));
}

TEST(GameTest, StandsStillAndSilentInTheBackground) {
    StubGame game;
    game.waitForState(SlotsFlow::STATE_LOGIN);
    game.minimize();
    EXPECT_EQ(game.tasks().last(SOUND_STATUS)["status"], "pause");
    const int updates = game.stub(LOGIN_SCREEN).updates;
    game.step(5);
    EXPECT_EQ(game.stub(LOGIN_SCREEN).updates, updates);
    game.restore();
    EXPECT_EQ(game.tasks().last(SOUND_STATUS)["status"], "resume");
    // No step comes between restore and this check, so restoring has to bring an update with it.
    EXPECT_GT(game.stub(LOGIN_SCREEN).updates, updates);
}

TEST(GameTest, StaysInLandscape) {
    StubGame game;
    for (const auto& [after, refused] :
         {std::pair{Orientation::Default, true}, {Orientation::UpsideDown, true}, {Orientation::RotatedLeft, false}}) {
        OrientationChange change{after};
        // The listeners answer by setting a flag in the change itself, which is read as soon as
        // emit returns.
        game.runtime().orientationChanging.emit(change);
        EXPECT_EQ(change.cancelled, refused);
    }
}

TEST(GameTest, RunsTwiceInOneProcessAndLeavesNothingBehind) {
    std::vector<std::size_t> tasksSent;
    for (int run = 0; run < 2; ++run) {
        // Declared outside the inner block to outlive the game: they expire only if nothing, such
        // as a cycle of shared pointers, still holds the objects.
        std::weak_ptr<Object> flow, screen;
        {
            StubGame game;
            game.enterMachine("000");
            flow = sharedFrom(&game.flow());
            screen = sharedFrom(&game.stub(SlotsComponentName::SLOT_MACHINE_SCREEN));
            tasksSent.push_back(game.tasks().all().size());
        }
        EXPECT_TRUE(flow.expired());
        EXPECT_TRUE(screen.expired());
    }
    // State left over from the first run would show up as a different number of tasks in the
    // second.
    EXPECT_EQ(tasksSent[0], tasksSent[1]);
}

} // namespace
} // namespace vespry
