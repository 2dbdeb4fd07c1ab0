/*
 * Checks how the frame loop starts and ends, and how window, key and pointer events reach the
 * game. Tests post system events or use the driver's shortcuts, let frames run, and compare what
 * the connected signals recorded. The loop reports its result as an exit status.
 */
#include "support/Driver.h"
#include "support/LogCapture.h"
#include "support/SystemEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using Action = PointerEvent::Action;
using testing::ElementsAre;
using testing::FieldsAre;

class FrameLoopTest : public testing::Test {
protected:
    Driver driver{{.width = 400, .height = 200}};
    Runtime& runtime = driver.runtime();
};

TEST_F(FrameLoopTest, RunsUntilTheWindowIsClosed) {
    int frames = 0;
    driver.stage().enterFrame.connect(driver.lifetime(), [&](double) {
        if (++frames == 3)
            SystemEvents::close();
    });
    EXPECT_EQ(driver.loop().run([] {}), EXIT_SUCCESS);
    // The close is posted during frame three, and one more frame runs before the loop ends.
    EXPECT_EQ(frames, 4);
}

TEST_F(FrameLoopTest, AnExceptionIsLoggedShownAndEndsTheGameAsAFailure) {
    const LogCapture log;
    driver.stage().enterFrame.connect(driver.lifetime(), [](double) { throw std::runtime_error("reel jammed"); });
    EXPECT_EQ(driver.loop().run([] {}), EXIT_FAILURE);
    // The same failure has to show in three places: the log, an alert and the exit status.
    EXPECT_TRUE(log.contains("reel jammed"));
    ASSERT_EQ(driver.desktop().alerts.size(), 1U);
    EXPECT_EQ(driver.desktop().alerts[0].message, "reel jammed");
}

TEST_F(FrameLoopTest, MinimisingDeactivatesOnce) {
    std::string events;
    runtime.deactivated.connect(driver.lifetime(), [&] { events += '-'; });
    runtime.activated.connect(driver.lifetime(), [&] { events += '+'; });
    // The game is active already, so this must not add a '+'; nor may the second minimize add
    // another '-'.
    driver.restore();
    driver.minimize();
    driver.minimize();
    EXPECT_FALSE(runtime.isActive());
    driver.restore();
    EXPECT_EQ(events, "-+");
}

TEST_F(FrameLoopTest, KeysReachTheStageWithEscapeAsBack) {
    std::vector<KeyInput> keys;
    driver.stage().keyDown.connect(driver.lifetime(), [&](const KeyInput& key) { keys.push_back(key); });
    driver.pressKey({.keyCode = 'G', .ctrlKey = true});
    driver.pressKey(KeyCode::BACK);
    // 71 is the code of 'G'. FieldsAre compares the members in the order of their declaration, so
    // a change to KeyInput's members has to be matched here.
    EXPECT_THAT(keys, ElementsAre(FieldsAre(71, true, true, false, false),
                                  FieldsAre(KeyCode::BACK, true, false, false, false)));
}

TEST_F(FrameLoopTest, FingersKeepIdsOfTheirOwnAndStrayReleasesAreDropped) {
    std::vector<PointerEvent> events;
    runtime.window().pointer.connect(driver.lifetime(), [&](const PointerEvent& event) { events.push_back(event); });
    // Neither of these releases follows a press, so both must vanish without using up an id.
    SystemEvents::mouse(Action::Up, {5, 5});
    SystemEvents::finger(Action::Up, 9, {0, 0});
    // Finger positions are fractions of the window: 0.25 of 400 and 0.5 of 200 give {100, 100}.
    // System finger 0 becomes id 1 and finger 7 becomes id 2, and the release of finger 0 must
    // find id 1 again.
    SystemEvents::finger(Action::Down, 0, {0.25, 0.5});
    SystemEvents::finger(Action::Down, 7, {0.5, 0.25});
    SystemEvents::finger(Action::Up, 0, {0.75, 0.5});
    driver.step();
    EXPECT_THAT(events, ElementsAre(FieldsAre(Action::Down, 1, 100, 100), FieldsAre(Action::Down, 2, 200, 50),
                                    FieldsAre(Action::Up, 1, 300, 100)));
}

} // namespace
} // namespace vespry
