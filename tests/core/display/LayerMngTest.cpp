/*
 * Checks where the layer manager places its areas, how it stacks them, and how shake and camera
 * effects displace them. Tests talk to it by messages sent through a centre, as game code would,
 * and step its update by hand. Placement is read from the alignment offsets, stacking from a hit
 * test in the middle of the stage. The manager is a singleton, so the constructor initialises it
 * anew for each test with its own root and stage.
 */
#include "core/display/CLayerMng.h"
#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "engine/display/Quad.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using Layers = CLayerMng;

/// A stage of 568 by 360, with the master area at (44, 20).
class LayerMngTest : public testing::Test {
protected:
    LayerMngTest() {
        root->setPosition(44, 20);
        layers.init(*root, driver.stage());
        layers.setMessageCenter(&center);
    }

    // The quad has the size of the master area, 568 - 2 * 44 by 360 - 2 * 20, so in any alignment
    // it covers the middle of the stage that topmost probes.
    std::shared_ptr<Quad> add(int layer, int align = Layers::CENTER) {
        auto quad = create<Quad>(480, 320);
        center.send(ADD_CHILD_IN_LAYER, {{"layer", layer}, {"align", align}, {"displayObject", quad}});
        return quad;
    }
    DisplayObject* topmost() const { return driver.stage().hitTest({284, 180}); }
    // The top left offset is zero at rest, so whatever it shows comes from a shake or the camera.
    Point displacement() const { return layers.getAlignmentGlobalOffset(Layers::TOP_LEFT); }
    void step(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            layers.extendedUpdate(16);
    }

    Driver driver{{.width = 568, .height = 360}};
    CMessageCenter center;
    // Needs the driver declared above, since it is put on that driver's stage at once.
    std::shared_ptr<Sprite> root = driver.show(create<Sprite>());
    Layers& layers = Layers::getInstance();
};

TEST_F(LayerMngTest, AreasPinTheMasterAreaToTheEdgesOfTheStageAlsoAfterAResize) {
    EXPECT_EQ(layers.getAlignmentGlobalOffset(Layers::TOP_LEFT), (Point{0, 0}));
    EXPECT_EQ(layers.getAlignmentGlobalOffset(Layers::CENTER), (Point{44, 20}));
    EXPECT_EQ(layers.getAlignmentGlobalOffset(Layers::TOP_RIGHT), (Point{88, 0}));
    // The spare height is 360 - 320 = 40, which goes entirely above an area pinned to the bottom,
    // while the centred x keeps half of the spare width, 44.
    EXPECT_EQ(layers.getAlignmentGlobalOffset(Layers::BOTTOM_CENTER), (Point{44, 40}));

    driver.stage().setStageSize(680, 320);
    root->setPosition(100, 0);
    center.send(RESIZE, {{"offsetX", 100}, {"offsetY", 0}});
    // The stage is now 680 wide, which leaves 680 - 480 = 200 to spare, and exactly 320 high,
    // which leaves nothing.
    EXPECT_EQ(layers.getAlignmentGlobalOffset(Layers::BOTTOM_RIGHT), (Point{200, 0}));
    EXPECT_EQ(add(Layers::LAYER_HUD, Layers::LEFT)->localToGlobal({}), (Point{0, 0}));
}

TEST_F(LayerMngTest, StacksByLayerThenByAreaWhateverTheOrderOfAdding) {
    // Listed from top to bottom and added in that order, so stacking by time of adding would give
    // the reverse.
    const std::vector<std::pair<int, int>> topDown = {{Layers::LAYER_OVER_POPUP, Layers::CENTER},
                                                      {Layers::LAYER_LOADING, Layers::CENTER},
                                                      {Layers::LAYER_UI, Layers::TOP_LEFT},
                                                      {Layers::LAYER_UI, Layers::BOTTOM_RIGHT}};
    std::vector<std::shared_ptr<Quad>> quads;
    for (const auto& [layer, align] : topDown)
        quads.push_back(add(layer, align));

    for (std::size_t i = 0; i < quads.size(); ++i) {
        // The quad is not in this layer, so the request must leave it where it is. The second
        // removal names the right place and uncovers the next quad.
        center.send(REMOVE_CHILD_IN_LAYER, {{"layer", Layers::LAYER_GAME}, {"align", 0}, {"displayObject", quads[i]}});
        EXPECT_EQ(topmost(), quads[i].get());
        center.send(REMOVE_CHILD_IN_LAYER,
                    {{"layer", topDown[i].first}, {"align", topDown[i].second}, {"displayObject", quads[i]}});
    }
    EXPECT_THROW(add(Layers::LAYER_COUNT), std::out_of_range);
    EXPECT_THROW(add(Layers::LAYER_GAME, -1), std::out_of_range);
}

TEST_F(LayerMngTest, AShakeDiesDownAndLeavesTheHudStill) {
    const auto hud = add(Layers::LAYER_HUD);
    center.send(CAMERA_SHAKE, {{"amount", 0.02}, {"frames", 30}});
    // The limit shrinks with the frames left. After the first step it is 568 * 0.02 * 29 / 30,
    // about 11 across, and the 30th step ends at exactly zero.
    for (int left = 29; left > 0; --left) {
        step(1);
        EXPECT_NE(displacement(), Point{});
        EXPECT_LE(std::abs(displacement().x), 568 * 0.02 * left / 30);
        EXPECT_LE(std::abs(displacement().y), 360 * 0.02 * left / 30);
        EXPECT_EQ(hud->localToGlobal({}), (Point{44, 20}));
    }
    step(1);
    EXPECT_EQ(displacement(), Point{});
}

TEST_F(LayerMngTest, StoppingEffectsOrChangingStateEndsAShakeAtOnce) {
    for (const Task stop : {FLOW_CHANGE_STATE, EFFECT_STOP, EFFECT_STOP_ALL}) {
        center.send(CAMERA_SHAKE, {{"amount", 0.1}, {"frames", 30}});
        step(3);
        center.send(stop);
        EXPECT_EQ(displacement(), Point{});
        // One more frame shows that the shake is really over and not merely set back for the
        // moment.
        step(1);
        EXPECT_EQ(displacement(), Point{});
    }
}

TEST_F(LayerMngTest, TheCameraGlidesToItsTargetAndZooms) {
    center.send(CAMERA_FOCUS, {{"target", Point{100, 0}}, {"zoom", 1}});
    step(1);
    // The first frame covers a tenth of the way, and the contents move against the camera, hence
    // -10 for a target at 100.
    EXPECT_NEAR(displacement().x, -10, 1e-9);

    const auto target = add(Layers::LAYER_GAME);
    target->setPosition(200, 50);
    center.send(CAMERA_FOCUS, {{"target", target}, {"zoom", 2}});
    // Enough frames for the glide to settle. The target's corner then lies on the origin of the
    // master area, (44, 20), and its width of 480 is doubled by the zoom.
    step(200);
    const Rect shown = target->boundsIn(nullptr);
    EXPECT_NEAR(shown.x, 44, 0.01);
    EXPECT_NEAR(shown.y, 20, 0.01);
    EXPECT_NEAR(shown.width, 960, 1e-6);
}

} // namespace
} // namespace vespry
