/*
 * Exercises the display tree on a driven stage: geometry, child order, stage signals, disposal,
 * hit tests, frame clips and the engine's clock. The Scene fixture supplies the stage, the engine
 * and helpers such as addQuad(). Objects change at once when set, whereas animation moves only
 * when the driver steps or waits, so a test sets up its tree first and then lets time pass.
 * Connections are tied to a lifetime and end with it.
 */
#include "Scene.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/ClippedSprite.h"
#include "engine/display/FrameClip.h"

namespace vespry {
namespace {

using testing::ElementsAre;
using DisplayTree = Scene;

TEST_F(DisplayTree, BoundsHoldPivotScaleRotationAndHiddenChildren) {
    const auto group = driver.show(create<Sprite>());
    // A hidden child still counts for the bounds, and so does the transparent one below.
    addQuad(*group, {0, 0, 10, 10})->setVisible(false);
    const auto far = addQuad(*group, {30, 10, 10, 10});
    far->setAlpha(0);
    // An empty sprite has no extent, so even its far-off position does not stretch the group.
    group->addChild(create<Sprite>())->setPosition(-500, -500);
    group->centerPivot();
    group->setPosition(50, 50);
    group->setScaleX(-2);
    group->setRotation(PI / 2);

    EXPECT_THAT(group->localBounds(), IsRect(0, 0, 40, 20));
    // The group is 40 by 20 around its pivot (20, 10). The scale makes it 80 by 20, the quarter
    // turn 20 by 80, and centred on (50, 50) it starts at (40, 10).
    EXPECT_THAT(group->bounds(), IsRect(40, 10, 20, 80));
    EXPECT_THAT(far->boundsIn(stage), IsRect(40, 10, 10, 20));

    const auto other = addQuad(stage, {20, 0, 1, 1});
    other->setScale(2);
    // The other quad's origin is (20, 0) and its scale 2, so x is (40 - 20) / 2 = 10, and the
    // remaining values are halved.
    EXPECT_THAT(far->boundsIn(other), IsRect(10, 5, 5, 10));
    const Point back = far->globalToLocal(far->localToGlobal({3, 4}));
    EXPECT_NEAR((back - Point{3, 4}).length(), 0, 1e-9);
}

TEST_F(DisplayTree, ScaleZeroBreaksNeitherBoundsNorSettersNorHitTests) {
    const auto group = driver.show(create<Sprite>());
    const auto first = addQuad(*group, {0, 0, 20, 10});
    const auto second = addQuad(*group, {5, 5, 10, 5});
    group->setScale(0);

    EXPECT_THAT(group->bounds(), IsRect(0, 0, 0, 0));
    // Siblings are measured through their common parent, so its zero scale does not enter the
    // result.
    EXPECT_THAT(second->boundsIn(first), IsRect(5, 5, 10, 5));
    // Scale zero cannot be inverted; the conversion then returns the origin.
    EXPECT_EQ(first->globalToLocal({7, 7}), Point{});
    EXPECT_EQ(stage.hitTest({0, 0}), &stage);

    // The new scale comes from the unscaled size of 20 by 10, not from the current one, which is
    // zero: 40 / 20 = 2 and 5 / 10 = 0.5.
    group->setSize(40, 5);
    EXPECT_EQ(group->scaleX(), 2);
    EXPECT_EQ(group->scaleY(), 0.5);

    const auto empty = create<Sprite>();
    // Without content no scale could give this width, so the old one stays.
    empty->setWidth(10);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayTree, ChildrenAreOrderedFoundAndReparented) {
    const auto group = driver.show(create<Sprite>());
    const auto named = [&](const char* name) {
        auto quad = addQuad(*group, {});
        quad->setName(name);
        return quad;
    };
    const auto a = named("a"), b = named("b"), c = named("c");

    // Adding a child again moves it to the end instead of listing it twice.
    group->addChild(a);
    EXPECT_THAT(group->children(), ElementsAre(b, c, a));
    group->addChildAt(a, 1);
    EXPECT_THAT(group->children(), ElementsAre(b, a, c));
    group->swapChildren(b, c);
    group->moveToTop(a);
    EXPECT_THAT(group->children(), ElementsAre(c, b, a));

    EXPECT_EQ(stage.findByName<Quad>("b"), b);
    // The type has to match as well as the name.
    EXPECT_EQ(stage.findByName<Sprite>("b"), nullptr);
    // Unlike findByName(), this looks at direct children only, and b is one level further down.
    EXPECT_EQ(stage.childByName("b"), nullptr);

    // Removing an object from something that is not its parent does nothing.
    stage.removeChild(b);
    EXPECT_EQ(b->parent(), group.get());
    stage.addChild(b);
    EXPECT_THAT(group->children(), ElementsAre(c, a));
    // The stage is an ancestor of the group, so adding it here would close a loop.
    EXPECT_THROW(group->addChild(sharedFrom(&stage)), std::invalid_argument);
}

TEST_F(DisplayTree, EveryDescendantHearsOfTheStageOnce) {
    std::string heard;
    const auto listen = [&](DisplayObject& object, std::string name) {
        object.addedToStage.connect(driver.lifetime(), [&heard, name] { heard += "+" + name; });
        object.removedFromStage.connect(driver.lifetime(), [&heard, name] { heard += "-" + name; });
    };
    const auto root = create<Sprite>();
    const auto late = create<Sprite>();
    listen(*root, "root");
    listen(*addQuad(*root, {}), "early");
    listen(*late, "late");
    // Adds a child while the tree is still announcing the stage. It must hear of it once, not a
    // second time when the announcement goes on to the root's children.
    root->addedToStage.connect(driver.lifetime(), [&] { root->addChild(late); });

    stage.addChild(root);
    root->removeFromParent();
    // Parents hear before their children; late comes before early because it is added inside the
    // root's own handler.
    EXPECT_EQ(heard, "+root+late+early-root-early-late");
}

TEST_F(DisplayTree, DisposeIsRecursiveRepeatableAndSparesTextures) {
    const auto texture = PlainArt::texture(4, 4);
    auto group = create<Sprite>();
    const auto image = group->addChild(create<Image>(texture));
    group->dispose();
    group->dispose();
    EXPECT_FALSE(image->lifetime().alive());
    // Textures can be shared between images, so disposing of an image leaves its texture usable.
    EXPECT_FALSE(texture->isDisposed());

    group.reset();
    driver.step();
    // The test still holds the image after the group is gone, so its parent must read as null
    // rather than point to the old group.
    EXPECT_EQ(image->parent(), nullptr);
}

TEST_F(DisplayTree, HitTestsGoFromTheTopAndSkipWhatIsHiddenUntouchableOrClipped) {
    const auto bottom = addQuad(stage, {0, 0, 100, 100});
    const auto clipped = driver.show(create<ClippedSprite>());
    const auto top = addQuad(*clipped, {0, 0, 50, 50});
    // Alpha 0 hides the quad from view but not from touches.
    top->setAlpha(0);
    clipped->setPosition(10, 10);
    clipped->setClipRect({0, 0, 20, 20});

    // The clip rectangle limits drawing and touches but not the size.
    EXPECT_EQ(clipped->width(), 50);
    EXPECT_EQ(stage.hitTest({25, 25}), top.get());
    // (35, 25) is (25, 15) inside the sprite: within the quad, but beyond the 20 wide clip, so the
    // touch falls through to the quad below.
    EXPECT_EQ(stage.hitTest({35, 25}), bottom.get());
    clipped->setTouchable(false);
    EXPECT_EQ(stage.hitTest({25, 25}), bottom.get());
    bottom->setVisible(false);
    // With nothing left to hit, the stage itself answers.
    EXPECT_EQ(stage.hitTest({25, 25}), &stage);
}

TEST_F(DisplayTree, FrameClipPlaysOnlyOnTheClock) {
    const auto clip = driver.show(create<FrameClip>(
        std::vector{PlainArt::texture(4, 4, RED), PlainArt::texture(8, 8, GREEN), PlainArt::texture(4, 4, BLUE)}));
    int passes = 0;
    clip->completed.connect(driver.lifetime(), [&] { ++passes; });
    driver.step(6);
    // Time passes, but a clip that is not on the clock stays on its first frame.
    EXPECT_EQ(clip->currentFrame(), 0);

    engine.clock().add(clip);
    driver.step(6);
    // The second texture is 8 by 8 yet is drawn at the 4 by 4 of the first, so the clip does not
    // change size as it plays.
    EXPECT_THAT(areaOf(GREEN), IsRect(0, 0, 4, 4));
    driver.step(10);
    // Sixteen steps in all lead once through the three frames and back to the first.
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(passes, 1);

    // Without the loop the clip stops on its last frame and reports completion one more time.
    clip->setLoop(false);
    driver.wait(1);
    EXPECT_TRUE(clip->isComplete());
    EXPECT_EQ(clip->texture(), clip->frames().back());
    EXPECT_EQ(passes, 2);

    // Stopping also rewinds, and waiting afterwards moves nothing.
    clip->stop();
    driver.wait(1);
    EXPECT_EQ(clip->texture(), clip->frames().front());

    clip->setFrameTexture(0, PlainArt::texture(2, 2, BLUE));
    EXPECT_THAT(areaOf(BLUE), IsRect(0, 0, 4, 4));
    // New frames keep the old drawing size too, as the area below shows.
    clip->setFrames({PlainArt::texture(8, 8, RED), PlainArt::texture(8, 8, GREEN)});
    clip->play();
    driver.step(6);
    EXPECT_THAT(areaOf(GREEN), IsRect(0, 0, 4, 4));
}

TEST_F(DisplayTree, AStoppedEngineSendsKeysButNoFramesAndMovesNothing) {
    const auto quad = addQuad(stage, {});
    engine.clock().tween(quad, 1).xTo(100);
    int frames = 0;
    stage.enterFrame.connect(driver.lifetime(), [&](double) { ++frames; });
    // Keys still arrive at a stopped engine, which is what allows a key to wake it.
    stage.keyDown.connect(driver.lifetime(), [&](const KeyInput&) { engine.start(); });

    engine.stop();
    driver.step(5);
    EXPECT_EQ(quad->x(), 0);
    driver.pressKey('P');
    // The engine starts inside the key handler, and the frame that follows already counts and
    // moves the tween.
    EXPECT_EQ(frames, 1);
    EXPECT_GT(quad->x(), 0);
}

TEST_F(DisplayTree, ASceneMayBeTornDownFromItsOwnTweenCallback) {
    std::weak_ptr<Sprite> watched;
    bool secondRan = false;
    {
        const auto scene = driver.show(create<Sprite>());
        watched = scene;
        const auto quad = addQuad(*scene, {0, 0, 10, 10}, RED);
        engine.clock().tween(quad, 0.1).xTo(50).onComplete(scene->lifetime(), [self = scene.get()] {
            // Removes and disposes of the scene that owns this very callback. The object has to
            // live on until the callback returns, so the next line writes a string too long for
            // the object's inner buffer into it.
            self->removeFromParent(true);
            self->setName("a name that is too long to lie inside the string");
        });
        // Ends at the same moment as the first tween, but its callback is bound to the scene's
        // lifetime, which is over by then.
        engine.clock().tween(quad, 0.1).yTo(50).onComplete(scene->lifetime(), [&] { secondRan = true; });
    }
    driver.setDrawing(true);
    driver.wait(0.2);
    // The local pointers went out of scope above, so nothing but the tree and the engine could
    // still hold the scene.
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(secondRan);
    EXPECT_TRUE(areaOf(RED).empty());
}

} // namespace
} // namespace vespry
