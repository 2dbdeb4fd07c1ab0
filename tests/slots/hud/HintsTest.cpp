/*
 * Moves time on by hand and checks where animated hints and icons stand at chosen moments. The
 * fixture loads the groups that hold their pictures; a test then creates one control, starts it
 * and compares its position, scale, alpha or frame with what its motion gives at that time. Most
 * controls follow the engine's clock, while the circle and the loading icon are advanced directly.
 */
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "slots/controls/DisplayObjectEffectScale.h"
#include "slots/controls/FingerDemo.h"
#include "slots/controls/LeverSpinShadow.h"
#include "slots/controls/LoadingIcon.h"
#include "slots/controls/TutorialArrow.h"
#include "slots/controls/TutorialCircle.h"
#include "slots/controls/TutorialGlow.h"
#include "support/game/ScreenDriver.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

class Hints : public testing::Test, public ScreenDriver {
protected:
    void SetUp() override { load({"common", "hud"}); }

    static TexturePtr picture(const std::string& id) { return CResourceMng::getInstance().getTexture(id, "common"); }
    void pass(double seconds) { engine().clock().advanceTime(seconds); }
};

TEST_F(Hints, ThePulseGivesEachObjectItsScaleBack) {
    const auto first = create<Image>(picture("finger"));
    first->setScale(2);
    const auto pulse = create<DisplayObjectEffectScale>();
    pulse->setDisplayObject(first);
    pass(PI / 4);
    EXPECT_DOUBLE_EQ(first->scaleX(), 2.1);
    // Handing over another object returns the first from 2.1 to its own scale of 2, and the pulse
    // no longer moves it.
    pulse->setDisplayObject(create<Image>(picture("finger")));
    pass(PI / 4);
    EXPECT_EQ(first->scaleX(), 2);
}

TEST_F(Hints, TheFingerSwipesLeftAndStartsAgain) {
    const auto finger = create<FingerDemo>(picture("finger"), 100);
    finger->setX(200);
    finger->play();
    pass(0.75);
    EXPECT_DOUBLE_EQ(finger->x(), 160);
    pass(1.8);
    // A step of no time runs the clock once more without moving the finger on, so the new cycle is
    // seen at its start.
    pass(0);
    EXPECT_NEAR(finger->x(), 200, 1);
}

TEST_F(Hints, TheLeverShadowStrokesDownOnceACycleAndStopsWhereItIs) {
    const auto shadow = create<LeverSpinShadow>(picture("finger"), 100);
    shadow->setPosition(50, 200);
    shadow->play();
    pass(0.75);
    EXPECT_DOUBLE_EQ(shadow->y(), 240);
    // The steps add up to 1.51 s, just past the end of the stroke, where the shadow stands 80
    // below its start.
    pass(0.74);
    pass(0.02);
    EXPECT_NEAR(shadow->y(), 280, 0.1);
    pass(1);
    pass(0);
    EXPECT_NEAR(shadow->y(), 200, 0.1);
    EXPECT_EQ(shadow->x(), 50);
    EXPECT_EQ(shadow->alpha(), 0.5);
    shadow->stop();
    // The same 0.75 s moved the shadow by 40 at first; after the stop it must not move it at all.
    pass(0.75);
    EXPECT_NEAR(shadow->y(), 200, 0.1);
}

TEST_F(Hints, TheArrowBobsOnlyWhileVisibleAndAfterItsDelay) {
    const auto arrow = create<TutorialArrow>(picture("tutorial_arrow_down"));
    arrow->setY(100);
    arrow->setDelay(1);
    arrow->setVisible(true);
    // Showing an arrow that is already visible must not add a second motion: it still rises by
    // exactly 20.
    arrow->setVisible(true);
    pass(PI / 12);
    EXPECT_DOUBLE_EQ(arrow->y(), 80);
    EXPECT_EQ(arrow->alpha(), 0);
    arrow->setVisible(false);
    pass(5);
    EXPECT_DOUBLE_EQ(arrow->y(), 80);
    arrow->setVisible(true);
    // The time is about 1.57 s, longer than the delay of 1 s, so the arrow can now be seen.
    pass(PI / 2);
    EXPECT_NEAR(arrow->y(), 100, 0.01);
    EXPECT_EQ(arrow->alpha(), 1);
}

TEST_F(Hints, TheCircleIsRedrawnEveryTwoSecondsAfterItsDelay) {
    const auto circle = create<TutorialCircle>(CResourceMng::getInstance().getTextureList("tutorial_circle", "common"));
    circle->setLoop(false);
    circle->setDelay(3);
    // The delay ends at 3 s: at 2.9 s the circle is hidden, at 3.1 s it begins, at 4.9 s it shows
    // its last frame and at 5.1 s the first again, though the clip itself does not loop.
    circle->advanceTime(2.9);
    EXPECT_EQ(circle->alpha(), 0);
    circle->advanceTime(0.2);
    EXPECT_EQ(circle->alpha(), 1);
    EXPECT_EQ(circle->currentFrame(), 0);
    circle->advanceTime(1.8);
    EXPECT_EQ(circle->currentFrame(), circle->numFrames() - 1);
    circle->advanceTime(0.2);
    EXPECT_EQ(circle->currentFrame(), 0);
}

TEST_F(Hints, TheGlowSwellsAroundTheSizeItWasGiven) {
    const auto glow = create<TutorialGlow>(picture("glow"));
    glow->setSize(200, 50);
    // The size swings by a tenth either way: the width goes from 200 up to 220, and later the
    // height from 50 down to 45.
    pass(PI / 6);
    EXPECT_NEAR(glow->width(), 220, 1e-6);
    pass(PI / 3);
    EXPECT_NEAR(glow->height(), 45, 1e-6);
}

TEST_F(Hints, TheLoadingClocksHourHandTurnsATwelfthAsFast) {
    LoadingIcon icon;
    icon.build();
    place(icon.getGraphics());
    // At 4800 the minute hand has turned 12 radians and the hour hand 12 / 12 = 1, both counted
    // from a quarter turn back.
    icon.update(4800);
    EXPECT_DOUBLE_EQ(get("clock_minute_hand")->rotation(), 12 - PI / 2);
    EXPECT_DOUBLE_EQ(get("clock_hour_hand")->rotation(), 1 - PI / 2);
}

} // namespace
} // namespace vespry
