/*
 * Feeds pointer events to the engine and checks which objects hear of them, in what order, and
 * when a Button triggers. Input comes through the driver's gestures, such as press and moveTo, or
 * straight through handlePointer; the latter is followed by a step, since touches are delivered
 * when a frame runs. The Touches cases note each event as a short word and compare the list, while
 * the Buttons cases count triggers and look at the picture shown.
 */
#include "Scene.h"
#include "engine/display/Button.h"
#include "engine/input/TouchEvent.h"
#include "platform/window/Cursor.h"

namespace vespry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Action = PointerEvent::Action;

/// Two quads side by side in a group.
class Touches : public Scene {
protected:
    void listen(DisplayObject& object, std::string name) {
        // The name is captured by value, as the parameter is gone by the time an event comes.
        // PHASES is indexed by the phase's number, so its order must follow the enum. An event
        // without a touch means that the pointer has left.
        object.touched.connect(driver.lifetime(), [this, name](TouchEvent& event) {
            constexpr std::array PHASES = {" hover", " began", " moved", " ended"};
            mHeard.push_back(name + (event.touch() ? PHASES[static_cast<std::size_t>(event.touch()->phase)] : " left"));
        });
    }

    // Hands over the list and empties it, so the next look shows just what came since.
    std::vector<std::string> heard() { return std::exchange(mHeard, {}); }

    // Declared before the quads, which are added to it while the members are set up.
    std::shared_ptr<Sprite> group = driver.show(create<Sprite>());
    std::shared_ptr<Quad> left = addQuad(*group, {0, 0, 20, 20});
    std::shared_ptr<Quad> right = addQuad(*group, {20, 0, 20, 20});

private:
    std::vector<std::string> mHeard;
};

TEST_F(Touches, StayWithTheirObjectAndBubbleUntilStopped) {
    listen(*left, "left");
    listen(*right, "right");
    listen(stage, "stage");
    driver.press({5, 5});
    driver.moveTo({25, 5});
    // At x = 25 the pointer is over the right quad, yet the touch stays with the left one, where
    // it began.
    EXPECT_THAT(heard(), ElementsAre("left began", "stage began", "left moved", "stage moved"));

    group->touched.connect(driver.lifetime(), [](TouchEvent& event) { event.stopPropagation(); });
    driver.release();
    // The group lies between the quad and the stage, so stopping there keeps the stage from
    // hearing. The pointer ended outside the left quad, hence the second entry.
    EXPECT_THAT(heard(), ElementsAre("left ended", "left left"));
}

TEST_F(Touches, OnlyWhatThePointerHasLeftIsToldSo) {
    driver.moveTo({5, 5});
    listen(*left, "left");
    listen(*group, "group");
    driver.moveTo({25, 5});
    // The group holds both quads, so the pointer is still within it and it hears of a hover, not
    // of a leaving.
    EXPECT_THAT(heard(), ElementsAre("left left", "group hover"));
    engine.handlePointer({Action::Leave});
    driver.step();
    EXPECT_THAT(heard(), ElementsAre("group left"));
}

TEST_F(Touches, EachFingerMovesOnceAFrameInPointsOfTheStage) {
    stage.setStageSize(50, 50);
    // At 2 pixels a point, (50, 10) is (25, 5) on the stage, in the right quad, and (10, 10) is
    // (5, 5), in the left one.
    engine.handlePointer({Action::Down, 1, 50, 10});
    engine.handlePointer({Action::Down, 2, 10, 10});
    driver.step();
    std::vector<Touch> moves;
    stage.touched.connect(driver.lifetime(), [&](TouchEvent& event) { moves.push_back(*event.touch()); });
    for (const double y : {20, 30, 40}) {
        engine.handlePointer({Action::Move, 1, 50, y});
        engine.handlePointer({Action::Move, 2, 10, y});
    }
    driver.step();

    // Three moves a finger were fed, but only the last counts: 40 pixels down is 20 points. The
    // previous position is that of the frame before, not of the move before.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].target, right.get());
    EXPECT_EQ(moves[0].locationIn(right), (Point{5, 20}));
    EXPECT_EQ(moves[0].previousPosition, (Point{25, 5}));
    // Two steps have run by now, at 60 a second.
    EXPECT_NEAR(moves[0].timestamp, 2 / 60.0, 1e-4);
    EXPECT_EQ(moves[1].target, left.get());
}

TEST_F(Touches, ASceneMayBeTornDownFromItsOwnHandler) {
    listen(*group, "group");
    listen(stage, "stage");
    // The handler ends the very lifetime it is tied to. It then gives up the fixture's pointers
    // and still writes to the target, so the event must keep that object alive until its handlers
    // return.
    left->touched.connect(group->lifetime(), [this](TouchEvent& event) {
        group->removeFromParent(true);
        group.reset();
        left.reset();
        event.target().setName("a name that is too long to lie inside the string");
    });
    listen(*left, "left");
    driver.setDrawing(true);
    driver.press({5, 5});
    driver.moveTo({6, 6});
    driver.release();
    // The second listener on the quad and the one on the group hear nothing more, but the stage
    // goes on hearing the touch to its end.
    EXPECT_THAT(heard(), ElementsAre("stage began", "stage moved", "stage ended"));
}

TEST_F(Touches, AStoppedEngineIgnoresNewOnesButEndsARunningOne) {
    listen(*group, "group");
    driver.press({5, 5});
    // Drops the beginning of the touch, so that the list below shows what came after stopping.
    heard();
    engine.stop();
    driver.release();
    driver.tap(Point{25, 5});
    EXPECT_THAT(heard(), IsEmpty());
    engine.start();
    driver.step();
    // The release made while stopped is caught up with, but the tap leaves no trace, neither then
    // nor later.
    EXPECT_THAT(heard(), ElementsAre("group ended"));
}

class Buttons : public Scene {
protected:
    Buttons() {
        // The button and the counter are set up by their initialisers before this body runs.
        button->triggered.connect(driver.lifetime(), [this] { ++triggers; });
    }

    std::shared_ptr<Button> button =
        driver.show(create<Button>(PlainArt::texture(40, 20, RED), "", PlainArt::texture(40, 20, GREEN)));
    int triggers = 0;
};

TEST_F(Buttons, TriggerOnlyWhenReleasedOnThem) {
    driver.press({5, 5});
    EXPECT_THAT(pixel(5, 5), IsColor(GREEN));
    driver.release();
    EXPECT_THAT(pixel(5, 5), IsColor(RED));
    EXPECT_EQ(triggers, 1);

    driver.press({5, 5});
    driver.moveTo({90, 90});
    EXPECT_THAT(pixel(5, 5), IsColor(RED));
    driver.moveTo({5, 5});
    driver.release();
    // Neither coming back after leaving nor entering with a press begun elsewhere adds to the
    // count.
    driver.drag({90, 90}, {5, 5});

    driver.press({5, 5});
    button->removeFromParent();
    driver.release();
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(triggers, 1);
}

TEST_F(Buttons, HeldWhenSomethingComesOverThemStayUnpressed) {
    // A dialog's dimming opening over a held button: the hand lifted on the dimming does not reach the button.
    driver.press({5, 5});
    const auto cover = addQuad(stage, {0, 0, 40, 20});
    driver.moveTo({6, 5});
    EXPECT_FALSE(button->isDown());
    driver.release();
    EXPECT_EQ(triggers, 0);

    cover->setTouchable(false);
    driver.tap(Point{5, 5});
    // Lifted a little beside it, the hand still presses it.
    driver.press({5, 5});
    // Two points past the edge at 40 still counts as on the button.
    driver.moveTo({42, 10});
    driver.release();
    EXPECT_EQ(triggers, 2);

    // Nor is a part of its own that takes no touch, a glow or a badge reaching past its face, over it.
    addQuad(*button, {30, 0, 30, 20})->setTouchable(false);
    driver.press({5, 5});
    // Ten points past the face, on the untouchable quad that reaches to 60, the button stays down.
    driver.moveTo({50, 10});
    EXPECT_TRUE(button->isDown());
    driver.release();
    EXPECT_EQ(triggers, 3);
}

TEST_F(Buttons, AreDimmedAndDeafWhileDisabled) {
    driver.moveTo({5, 5});
    EXPECT_EQ(engine.cursor().shape(), CursorShape::BUTTON);
    driver.press({5, 5});
    button->setEnabled(false);
    driver.release();
    driver.tap(*button);
    // Half of the red is left over the black stage. Disabling comes in the middle of a press, so
    // the release must not trigger either.
    EXPECT_THAT(pixel(5, 5), IsColor(0x800000));
    EXPECT_EQ(engine.cursor().shape(), CursorShape::AUTO);
    EXPECT_EQ(triggers, 0);

    button->setEnabled(true);
    driver.tap(*button);
    EXPECT_EQ(triggers, 1);
}

// Both fingers go down before the first is lifted, and all four events wait for the same step. The
// second release must not count as another press.
TEST_F(Buttons, TriggerOnceUnderTwoFingers) {
    for (const Action action : {Action::Down, Action::Up}) {
        engine.handlePointer({action, 1, 5, 5});
        engine.handlePointer({action, 2, 10, 5});
    }
    driver.step();
    EXPECT_EQ(triggers, 1);
}

} // namespace
} // namespace vespry
