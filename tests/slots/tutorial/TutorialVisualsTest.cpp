#include "slots/tutorial/TutorialVisuals.h"

#include "core/display/CLayerMng.h"
#include "core/display/ui/CUIMng.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/PopupNotificationData.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "slots/controls/DisplayObjectEffectScale.h"
#include "slots/controls/TutorialArrow.h"
#include "slots/controls/TutorialCircle.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/popups/account/PopupPreferences.h"
#include "slots/popups/rewards/PopupTutorialMoreMachines.h"
#include "slots/tutorial/TutorialAction.h"
#include "slots/tutorial/TutorialActionFactory.h"
#include "support/game/ScreenDriver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

/// The visuals over a canvas of the game layer's centre, driven by the script's own entries.
class Visuals : public testing::Test, public ScreenDriver {
protected:
    Visuals() : ScreenDriver({.width = 1136, .height = 640}) {
        load({"hud"});
        place(canvas);
        canvas->addChild(create<Quad>(480, 320, 0xFFFFFF))->setName("owner_picture");
        visuals = std::make_shared<TutorialVisuals>(canvas);
        visuals->setMessageCenter(&messageCenter());
        visuals->build();
    }
    ~Visuals() override { visuals->destroy(); }

    /// Sends the entry as the runner would.
    void act(const std::string& entry) {
        const std::string name = entry.substr(0, entry.find(':'));
        const auto action = TutorialActionFactory::getAction(name, entry);
        ASSERT_NE(action, nullptr) << entry;
        CNotificationData data;
        sendMessage(action->getTask(), &action->doAction(data));
    }
    void queue(const std::shared_ptr<CPopup>& popup) {
        PopupNotificationData request;
        request.setPopup(popup);
        sendMessage(CNotificationTask::ENQUEUE_POPUP, &request);
    }
    /// Where an object lies on the stage.
    static Rect onStage(const DisplayObject& object) { return object.boundsIn(nullptr); }
    /// The master area's corner on the stage.
    Point origin() const { return canvas->localToGlobal({}); }
    Rect stageArea() const {
        return {0, 0, static_cast<double>(stage().stageWidth()), static_cast<double>(stage().stageHeight())};
    }
    Rgba pixelAt(Point point) {
        const Bitmap shot = screenshot();
        const double scale = static_cast<double>(shot.width()) / stage().stageWidth();
        return shot.pixel(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
    }

    std::shared_ptr<Sprite> canvas = create<Sprite>();
    std::shared_ptr<TutorialVisuals> visuals;
};

TEST_F(Visuals, TheFiltersDimTheWholeStageOrAllButTheBand) {
    const Point above = origin() + Point{240, 60};
    const Point inBand = origin() + Point{240, 160};
    const Rgba bright = pixelAt(above);

    act("grayFilter:show");
    EXPECT_EQ(onStage(*visuals->grayFilter()), stageArea());
    EXPECT_EQ(canvas->children().back(), visuals->grayFilter()) << "above the owner's own pictures";
    EXPECT_LT(pixelAt(above).red, bright.red) << "it must be seen";

    act("grayFilter:show,band");
    EXPECT_TRUE(visuals->grayFilter()->visible()) << "the other filter keeps its state";
    EXPECT_EQ(canvas->children().back(), visuals->grayFilterWithBand());
    act("grayFilter:hide");
    act("grayFilter:show,band");
    EXPECT_LT(pixelAt(above).red, bright.red);
    EXPECT_EQ(pixelAt(inBand).red, bright.red) << "the band is clear";

    // A taller and wider stage, as on another screen, with the master area in its middle: still all of it but the
    // band.
    stage().setStageSize(stage().stageWidth() + 80, stage().stageHeight() + 60);
    sendMessage(CNotificationTask::RESIZE, nullptr);
    const Point margin{stage().stageWidth() - 480.0, stage().stageHeight() - 320.0};
    const Rect band = visuals->grayFilterWithBand()->boundsIn(canvas);
    EXPECT_LE(band.x, -margin.x / 2);
    EXPECT_GE(band.right(), stage().stageWidth() - margin.x / 2);
    EXPECT_LE(band.y, -margin.y / 2);
    EXPECT_GE(band.bottom(), stage().stageHeight() - margin.y / 2);
    const Rect top = visuals->grayFilterWithBand()->childByName("top")->boundsIn(canvas);
    const Rect bottom = visuals->grayFilterWithBand()->childByName("bottom")->boundsIn(canvas);
    EXPECT_DOUBLE_EQ(top.bottom(), TutorialVisuals::BAND_TOP);
    EXPECT_DOUBLE_EQ(bottom.y, TutorialVisuals::BAND_BOTTOM);
    EXPECT_EQ(visuals->grayFilter()->boundsIn(canvas),
              (Rect{-margin.x / 2, -margin.y / 2, double(stage().stageWidth()), double(stage().stageHeight())}));

    act("grayFilter:hide");
    EXPECT_FALSE(visuals->grayFilter()->visible());
    EXPECT_FALSE(visuals->grayFilterWithBand()->visible());
}

TEST_F(Visuals, SquaresTakeTheFirstHiddenAndTheFifthMovesWhenAllShow) {
    for (int i = 0; i < TutorialVisuals::SQUARE_COUNT + 1; ++i)
        act("tutorialSquare:show," + std::to_string(20 + 10 * i) + ",40");
    const auto& squares = visuals->squares();
    for (int i = 0; i < TutorialVisuals::SQUARE_COUNT - 1; ++i)
        EXPECT_EQ(onStage(*squares[i]).center(), (origin() + Point{20.0 + 10 * i, 40})) << i;
    EXPECT_EQ(onStage(*squares.back()).center(), (origin() + Point{70, 40}));
    act("tutorialSquare:show,63,145,absolute");
    EXPECT_EQ(onStage(*squares.back()).center(), (Point{63, 145})) << "a stage point";
    act("tutorialSquare:hide");
    for (const auto& square : squares)
        EXPECT_FALSE(square->visible());
}

TEST_F(Visuals, ACircleTheScriptHidDoesNotComeBackWithTheLastPopupClosing) {
    const auto& circle = visuals->circle();
    act("tutorialCircle:show,200,100");
    const Point place = onStage(*circle).center();
    EXPECT_EQ(place, (origin() + Point{200, 100}));

    queue(create<PopupTutorialMoreMachines>());
    EXPECT_TRUE(circle->visible()) << "only the preferences move it out of the way";
    queue(create<PopupPreferences>());
    EXPECT_FALSE(circle->visible());
    sendMessage(CNotificationTask::POPUP_CLOSED, nullptr);
    EXPECT_TRUE(circle->visible());
    EXPECT_EQ(onStage(*circle).center(), place);

    queue(create<PopupPreferences>());
    act("tutorialCircle:hide");
    sendMessage(CNotificationTask::POPUP_CLOSED, nullptr);
    EXPECT_FALSE(circle->visible()) << "stale: the script had hidden it";
}

TEST_F(Visuals, ACircleOnAButtonGoesWhenAPopupClosingTakesTheButtonAway) {
    const auto& circle = visuals->circle();
    const auto stays = canvas->addChild(create<Quad>(40, 20, 0x00FF00));
    const auto goes = canvas->addChild(create<Quad>(40, 20, 0x0000FF));
    CUIMng::getInstance().registerElement(stays, "lever_spin");
    CUIMng::getInstance().registerElement(goes, "btn_next");

    act("tutorialCircle:show,lever_spin");
    sendMessage(CNotificationTask::POPUP_CLOSED, nullptr);
    EXPECT_TRUE(circle->visible()) << "its button is still there";
    act("tutorialCircle:show,btn_next");
    sendMessage(CNotificationTask::POPUP_CLOSED, nullptr);
    EXPECT_TRUE(circle->visible()) << "another popup closed";

    CUIMng::getInstance().unregisterElementByID("btn_next");
    sendMessage(CNotificationTask::POPUP_CLOSED, nullptr);
    EXPECT_FALSE(circle->visible());
    CUIMng::getInstance().unregisterAll();
}

TEST_F(Visuals, ACircleIsCentredOnItsPointEvenAtTheEdgeOfTheScreen) {
    const auto& circle = visuals->circle();
    for (const Point point : {Point{520, 10}, Point{200, 100}}) {
        act(fmt::format("tutorialCircle:show,{},{}", point.x, point.y));
        EXPECT_EQ(circle->boundsIn(nullptr).center(), origin() + point);
    }
}

TEST_F(Visuals, ADelayedCircleWaitsThenReplaysEveryTwoSeconds) {
    const auto& circle = visuals->circle();
    act("tutorialCircle:show,200,100,3");
    engine().clock().advanceTime(2.9);
    EXPECT_EQ(circle->alpha(), 0);
    engine().clock().advanceTime(0.2);
    EXPECT_EQ(circle->alpha(), 1);
    EXPECT_EQ(circle->currentFrame(), 0);
    engine().clock().advanceTime(1);
    EXPECT_GT(circle->currentFrame(), 0);
    engine().clock().advanceTime(1.05);
    EXPECT_LT(circle->currentFrame(), 2);
}

TEST_F(Visuals, DestroyLeavesNothingOnTheClockOrOnTheScreen) {
    AnimationClock& clock = engine().clock();
    const auto pulsed = canvas->childByName("owner_picture");
    act("tutorialCircle:show,200,100");
    act("actionTutorialArrow:show,100,100");
    act("actionWelcomeMessage:show");
    clock.advanceTime(0.1);
    const auto pulse = create<DisplayObjectEffectScale>();
    CNotificationData scale;
    scale.set("visible", true);
    scale.set("element", "owner_picture");
    scale.set("effect", pulse);
    sendMessage(ACTION_SCALE_ELEMENT, &scale);
    pulse->setDisplayObject(pulsed);
    clock.advanceTime(0.4);
    const double welcomeScale = visuals->welcomeMessage()->scaleX();
    ASSERT_TRUE(visuals->isScaling("owner_picture"));

    visuals->destroy();
    EXPECT_FALSE(visuals->arrow()->visible());
    EXPECT_EQ(pulsed->scaleX(), 1) << "the pulse let go of it";
    EXPECT_FALSE(visuals->isScaling("owner_picture"));
    for (const auto& object : std::vector<DisplayObjectPtr>{visuals->arrow(), visuals->circle(),
                                                            visuals->welcomeMessage(), visuals->squares().front()})
        EXPECT_EQ(object->parent(), nullptr);
    EXPECT_EQ(canvas->children().size(), 1u) << "the owner's own picture stays";

    clock.advanceTime(1);
    EXPECT_EQ(visuals->welcomeMessage()->scaleX(), welcomeScale) << "the welcome tween is off the clock";
    EXPECT_EQ(pulsed->scaleX(), 1);
    act("grayFilter:show");
    EXPECT_FALSE(visuals->grayFilter()->visible()) << "unregistered";
}

} // namespace
} // namespace vespry
