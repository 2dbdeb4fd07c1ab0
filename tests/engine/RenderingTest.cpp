/*
 * Draws small scenes through the Renderer and checks the pixels that come out, the draw calls they
 * took and what stays in memory. Most cases put objects on the stage of the Scene fixture, here
 * under the name Rendering, and read the screen back with areaOf and pixel. The number of draw
 * calls is read after such a look, because it belongs to the latest drawing. Cases about lost
 * devices and memory switch drawing on and step the driver, as they need frames that follow one
 * another.
 */
#include "Scene.h"
#include "base/Xml.h"
#include "engine/display/ClippedSprite.h"
#include "engine/display/Image.h"
#include "engine/render/Renderer.h"
#include "engine/texture/RenderTexture.h"
#include "engine/texture/TextureAtlas.h"
#include "support/SystemEvents.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address checker's own count; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vespry {
namespace {

using Rendering = Scene;

/// What the C allocator has handed out and not yet got back, the GL driver's blocks included.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The address checker puts its own allocator in place of malloc, so glibc's statistics would
    // miss these blocks.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped on their own and counted in hblkhd; uordblks alone would leave them
    // out.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// Red on the left half, green on the right.
TexturePtr halves(int width, int height, double scale = 1) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, Rgba::fromRgb(x < width / 2 ? RED : GREEN));
    }
    // The scale is the number of pixels to a point: 40 by 20 pixels at a scale of 2 measure 20 by
    // 10 points.
    return Texture::fromBitmap(bitmap, scale);
}

TEST_F(Rendering, TransformsNestAndTurnClockwise) {
    const auto group = driver.show(create<Sprite>());
    const auto image = group->addChild(create<Image>(halves(40, 20, 2)));
    // Smoothing would mix red and green along the seam, and areaOf counts exact colours only.
    image->setSmoothing(Smoothing::None);
    image->centerPivot();
    group->setPosition(50, 50);
    group->setScale(2);
    group->setRotation(PI / 2);
    // The image of 20 by 10 points doubles to 40 by 20 and, turned a quarter, stands 20 wide and
    // 40 high around (50, 50). Its left half has turned to the top, so red takes the rows from 30
    // to 50.
    EXPECT_THAT(areaOf(RED), IsRect(40, 30, 20, 20));
    EXPECT_THAT(areaOf(GREEN), IsRect(40, 50, 20, 20));

    // Mirrored about its centred pivot, the image keeps its place and its halves change sides.
    image->setScaleX(-1);
    EXPECT_THAT(areaOf(RED), IsRect(40, 50, 20, 20));
}

TEST_F(Rendering, AlphaIsInheritedAndTexturesAreTintedAndPremultiplied) {
    stage.setColor(BLUE);
    const auto group = driver.show(create<Sprite>());
    const auto image = group->addChild(create<Image>(Texture::fromBitmap(Bitmap(100, 10, {255, 255, 0, 128}))));
    // Yellow at 128/255 over blue: red and green give 128 or 0x80, and 127 or 0x7F of the blue
    // remains.
    EXPECT_THAT(pixel(5, 5), IsColor(0x80807F));
    image->setColor(RED);
    group->setAlpha(0.5);
    // The alphas multiply to about 0.25, and the red tint takes the texture's green away. That
    // leaves 64 of red and 191 of blue.
    EXPECT_THAT(pixel(5, 5), IsColor(0x4000BF));

    image->setCornerAlpha(Corner::TopRight, 0);
    image->setCornerAlpha(Corner::BottomRight, 0);
    // Alpha falls from left to right, so halfway along it has halved again, to about 0.125: 32 of
    // red over 223 of blue.
    EXPECT_THAT(pixel(50, 5), IsColor(0x2000DF));
}

// A picture goes up to the GPU in strips, each premultiplied on its own.
TEST_F(Rendering, ATallPictureArrivesWholeAndPremultipliedInEveryRow) {
    constexpr int RED_ROWS = 70;
    Bitmap bitmap(50, 100, {0, 255, 0, 128});
    for (int y = 0; y < RED_ROWS; ++y) {
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, Rgba::fromRgb(RED));
    }
    driver.show(create<Image>(Texture::fromBitmap(bitmap)));
    // A strip laid at the wrong height would shift the border at row 70 or tear the red area.
    EXPECT_THAT(areaOf(RED), IsRect(0, 0, 50, RED_ROWS));
    // The last row shows 255 * 128 / 255 = 128 of green over black.
    EXPECT_THAT(pixel(49, 99), IsColor(0x008000));
}

TEST_F(Rendering, EachBlendModeIsInheritedAndGivesItsColour) {
    stage.setColor(0x808000);
    const auto group = driver.show(create<Sprite>());
    // Neither the plain quad nor the textured image gets a mode of its own, so both must take the
    // group's.
    addQuad(*group, {0, 0, 10, 10}, 0x400080);
    group->addChild(create<Image>(PlainArt::texture(10, 10, 0x400080)))->setX(10);
    // Worked per channel over 0x808000. Add gives 0x80 + 0x40 = 0xC0 in red. Screen adds the
    // source to what it leaves of the ground: 64 + 128 * (1 - 64 / 255) is 160, or 0xA0. Erasing
    // with an opaque colour leaves nothing of the ground.
    const std::pair<BlendMode, Color> cases[] = {{BlendMode::Normal, 0x400080},
                                                 {BlendMode::Add, 0xC08080},
                                                 {BlendMode::Screen, 0xA08080},
                                                 {BlendMode::Erase, BLACK}};
    for (const auto& [mode, expected] : cases) {
        group->setBlendMode(mode);
        EXPECT_THAT(pixel(5, 5), IsColor(expected));
        EXPECT_THAT(pixel(15, 5), IsColor(expected));
    }
}

TEST_F(Rendering, OnTheWindowAddedQuadsShareABatchWithThoseDrawnOverAndIntoATextureTheyAddAlphaToo) {
    stage.setColor(0x404000);
    const auto texture = PlainArt::texture(10, 10, 0x200040);
    for (const BlendMode mode : {BlendMode::Normal, BlendMode::Add, BlendMode::Normal}) {
        const auto image = driver.show(create<Image>(texture));
        image->setBlendMode(mode);
        // The image is already counted when this runs, so the three stand at 0, 5 and 10 and
        // overlap by half.
        image->setX(5 * (stage.numChildren() - 1));
    }
    EXPECT_THAT(pixel(2, 5), IsColor(0x200040));
    // Here the added image lies on the first: 0x200040 twice makes 0x400080. At 12 the third,
    // normal one covers it again.
    EXPECT_THAT(pixel(7, 5), IsColor(0x400080));
    EXPECT_THAT(pixel(12, 5), IsColor(0x200040));
    EXPECT_THAT(pixel(17, 5), IsColor(0x200040));
    // A draw call has a single blend state, so added and normal images must share one here.
    // Premultiplied colour allows it: with an alpha of 0 it is simply added to the ground.
    EXPECT_EQ(engine.renderer().drawCalls(), 1);

    const auto canvas = std::make_shared<RenderTexture>(10, 10, 1);
    canvas->clear();
    const auto added = create<Quad>(10, 10, RED);
    added->setBlendMode(BlendMode::Add);
    // The canvas starts out clear, so the added quad shows in the bitmap only if its alpha of 0.5
    // is written along with its colour.
    canvas->draw(*added, {}, 0.5);
    EXPECT_THAT(canvas->toBitmap().pixel(5, 5), IsColor(RED, 128));
}

TEST_F(Rendering, ClipsNestInTheirOwnSpacesAndEndWithTheirSprite) {
    const auto outer = driver.show(create<ClippedSprite>());
    outer->setPosition(10, 10);
    outer->setScale(2);
    outer->setClipRect({0, 0, 20, 15});
    const auto inner = outer->addChild(create<ClippedSprite>());
    inner->setPosition(5, 5);
    inner->setClipRect({0, 0, 100, 5});
    addQuad(*inner, {-100, -100, 300, 300}, RED);
    addQuad(*outer, {-100, 12, 300, 300}, GREEN);
    addQuad(stage, {80, 80, 10, 10}, BLUE);

    // The outer clip covers 10 to 50 across and 10 to 40 down on the screen. The inner one starts
    // at 10 + 2 * 5 = 20 and is 10 high; its width of 200 is cut at 50, which leaves 30. Green
    // starts at 10 + 2 * 12 = 34 and ends at 40.
    EXPECT_THAT(areaOf(RED), IsRect(20, 20, 30, 10));
    EXPECT_THAT(areaOf(GREEN), IsRect(10, 34, 40, 6));
    EXPECT_THAT(areaOf(BLUE), IsRect(80, 80, 10, 10));

    // The inner clip now starts at 10 + 2 * 30 = 70, right of the outer one's end at 50, so they
    // share nothing.
    inner->setX(30);
    EXPECT_TRUE(areaOf(RED).empty());
}

TEST_F(Rendering, ATrimmedFrameMeasuresAndCropsAsTheWholePicture) {
    TextureAtlas atlas(halves(40, 20, 2),
                       Xml::parse(R"(<atlas><frame name="leaf" x="20" y="0" width="20" height="20"
                                     trimX="30" trimY="4" fullWidth="80" fullHeight="40"/></atlas>)",
                                  "atlas.xml"),
                       "atlas.xml");
    const auto image = driver.show(create<Image>(atlas.texture("leaf")));
    image->setSmoothing(Smoothing::None);
    // The bounds come from the full size, 80 by 40 pixels or 40 by 20 points. The trim of 30 and 4
    // pixels then puts the leaf at (15, 2).
    EXPECT_THAT(image->bounds(), IsRect(0, 0, 40, 20));
    EXPECT_THAT(areaOf(GREEN), IsRect(15, 2, 10, 10));

    // Texture coordinates run over the untrimmed picture. Its left half, 20 points, fills an image
    // now 20 wide, so the leaf from 15 to 25 keeps its scale and is cut at 20.
    image->setScaleX(0.5);
    image->setTexCoords(Corner::TopRight, {0.5, 0});
    image->setTexCoords(Corner::BottomRight, {0.5, 1});
    EXPECT_THAT(areaOf(GREEN), IsRect(15, 2, 5, 10));
    EXPECT_TRUE(areaOf(RED).empty());

    // Disposing of a frame leaves the page it shares with others alone; the page goes with the
    // atlas, and the image then draws nothing.
    image->texture()->dispose();
    EXPECT_FALSE(areaOf(GREEN).empty());
    atlas.dispose();
    EXPECT_TRUE(areaOf(GREEN).empty());
}

TEST_F(Rendering, OneTextureCanBeDrawnSmoothAndCoarseInOneFrame) {
    const auto texture = halves(2, 1);
    for (const Smoothing smoothing : {Smoothing::None, Smoothing::Bilinear}) {
        const auto image = create<Image>(texture);
        image->setSmoothing(smoothing);
        image->setSize(100, 10);
        // Set before the image joins the stage, so the rows start at 0 and 10.
        image->setY(10 * stage.numChildren());
        stage.addChild(image);
    }
    EXPECT_THAT(pixel(49, 5), IsColor(RED));
    // The middle of pixel 49 lies at 0.495 * 2 = 0.99 texels, 0.49 past the centre of the red one.
    // Green thus gets 0.49 * 255, or 0x7D, and red the rest, 0x82.
    EXPECT_THAT(pixel(49, 15), IsColor(0x827D00));
}

TEST_F(Rendering, PlainQuadsJoinTheBatchOfAPageThatHasWhite) {
    // The white block is 2 by 2, so that a smoothed sample at its centre mixes white with white
    // only.
    Bitmap page(16, 16, Rgba::fromRgb(GREEN));
    for (int index = 0; index < 4; ++index)
        page.setPixel(11 + index % 2, 5 + index / 2, Rgba::fromRgb(WHITE));
    const auto texture = Texture::fromBitmap(page);

    addQuad(stage, {50, 0, 10, 10}, RED);
    const auto image = driver.show(create<Image>(texture));
    addQuad(stage, {70, 0, 10, 10}, BLUE);
    driver.show(create<Image>(texture))->setY(50);
    EXPECT_THAT(areaOf(RED), IsRect(50, 0, 10, 10));
    EXPECT_THAT(areaOf(BLUE), IsRect(70, 0, 10, 10));
    EXPECT_EQ(engine.renderer().drawCalls(), 1);
    // Two plain quads and two images, with four vertices each. Red comes before the page is first
    // used and must still end up in its batch.
    EXPECT_EQ(engine.renderer().vertices(), 16);

    // The blue quad goes back past the page without white, which it does not overlap, to join the red one.
    image->setTexture(PlainArt::texture(4, 4, GREEN));
    EXPECT_THAT(areaOf(BLUE), IsRect(70, 0, 10, 10));
    EXPECT_EQ(engine.renderer().drawCalls(), 2);
    image->setPosition(72, 2);
    EXPECT_THAT(areaOf(BLUE), IsRect(70, 0, 10, 10)) << "drawn before the blue quad, the image stays beneath it";
    // The image now lies under the blue quad, which can no longer go back past it, so red, image
    // and blue need a batch each.
    EXPECT_EQ(engine.renderer().drawCalls(), 3);
}

TEST_F(Rendering, AQuadJoinsAnEarlierBatchOfItsPageOnlyPastWhatItDoesNotOverlap) {
    const auto back = PlainArt::texture(10, 10, RED);
    const auto front = PlainArt::texture(6, 6, GREEN);
    for (int card = 0; card < 3; ++card) {
        driver.show(create<Image>(back))->setX(20 * card);
        driver.show(create<Image>(front))->setPosition(20 * card + 2, 2);
    }
    EXPECT_THAT(pixel(44, 4), IsColor(GREEN));
    EXPECT_THAT(pixel(41, 1), IsColor(RED));
    // The cards lie apart, so the three backs can be drawn first and the three fronts after them,
    // though they were added in turn.
    EXPECT_EQ(engine.renderer().drawCalls(), 2);

    driver.show(create<Image>(back))->setPosition(5, 5);
    EXPECT_THAT(pixel(3, 3), IsColor(GREEN));
    EXPECT_THAT(pixel(6, 6), IsColor(RED)) << "laid over a front, a back comes after it";
    EXPECT_THAT(pixel(24, 4), IsColor(GREEN));
    EXPECT_EQ(engine.renderer().drawCalls(), 3);

    const auto clipped = driver.show(create<ClippedSprite>());
    clipped->setClipRect(Rect{60, 0, 10, 10});
    clipped->addChild(create<Image>(back))->setPosition(60, 0);
    clipped->addChild(create<Image>(front))->setPosition(62, 2);
    EXPECT_THAT(pixel(64, 4), IsColor(GREEN));
    // The three batches from before, and one each for the clipped back and front, which use the
    // same two textures.
    EXPECT_EQ(engine.renderer().drawCalls(), 5) << "a clip of its own keeps a batch apart";
}

TEST_F(Rendering, ARenderTextureKeepsItsDrawingThroughErasingAndALostDevice) {
    // SDL never loses textures on this desktop; the device is told that it might, so that restoring them is tried.
    engine.device().setLosesTextures(true);
    stage.setColor(BLUE);
    const auto canvas = std::make_shared<RenderTexture>(40, 40, 2);
    driver.show(create<Image>(canvas));
    driver.show(create<Image>(PlainArt::texture(10, 10, GREEN)))->setX(60);
    // Drawn before the first frame, while the erasing comes after it, so the canvas has to keep
    // its content from one frame to the next.
    canvas->draw(*create<Quad>(40, 30, RED));
    const auto brush = create<Quad>(10, 30);
    brush->setX(30);
    brush->setBlendMode(BlendMode::Erase);
    driver.setDrawing(true);
    driver.step();
    canvas->draw(*brush);
    driver.step();
    EXPECT_THAT(areaOf(RED), IsRect(0, 0, 30, 30));
    EXPECT_THAT(pixel(35, 5), IsColor(BLUE));

    // What was drawn after the last frame goes with the device, which shows that the texture was really made anew.
    canvas->draw(*create<Quad>(5, 5, WHITE));
    SystemEvents::loseGpuDevice();
    driver.step();
    // The red area must come back without the erased strip: a copy taken before the erasing would
    // be 40 wide.
    EXPECT_THAT(areaOf(RED), IsRect(0, 0, 30, 30));
    EXPECT_THAT(areaOf(GREEN), IsRect(60, 0, 10, 10));
    EXPECT_TRUE(areaOf(WHITE).empty());

    canvas->clear();
    canvas->draw(*create<Quad>(10, 10, RED), {}, 0.5);
    const Bitmap drawn = canvas->toBitmap();
    EXPECT_THAT(drawn.pixel(19, 19), IsColor(RED, 128));
    // At a scale of 2 the quad of 10 points ends at pixel 19. The pixel beside it was red before
    // and is empty now, so clearing also works on a restored canvas.
    EXPECT_EQ(drawn.pixel(20, 19), Rgba{});
}

// Its own copy of every texture would double what the pictures take, here where the GL driver keeps them in main memory
// too. So a loss that SDL never reports on this desktop finds nothing to restore, even with restoring on, as the game
// sets it.
TEST_F(Rendering, OnTheDesktopTexturesKeepNoCopyForALoss) {
    engine.setRestoresLostContext(true);
    const auto canvas = std::make_shared<RenderTexture>(10, 10);
    canvas->draw(*create<Quad>(10, 10, RED));
    driver.show(create<Image>(canvas));
    driver.show(create<Image>(PlainArt::texture(10, 10, GREEN)))->setX(60);
    driver.setDrawing(true);
    driver.step();
    EXPECT_THAT(areaOf(RED), IsRect(0, 0, 10, 10));
    EXPECT_THAT(areaOf(GREEN), IsRect(60, 0, 10, 10));

    SystemEvents::loseGpuDevice();
    driver.step();
    // Both kinds are gone, the drawn canvas and the texture made from a picture. In the case
    // above, setLosesTextures was what brought them back.
    EXPECT_TRUE(areaOf(RED).empty());
    EXPECT_TRUE(areaOf(GREEN).empty());
}

// A window without a display swaps to nothing, and the driver, never told that a frame is over, would keep every
// frame's commands: some tens of kilobytes for each change of texture.
TEST_F(Rendering, FramesDrawnWithoutADisplayLeaveNothingBehindInTheDriver) {
    constexpr int PICTURES = 8;
    constexpr int FRAMES = 200;
    // Even 10 kilobytes for each of the 8 * 200 = 1600 texture changes would come to about 16
    // megabytes, four times this.
    constexpr std::size_t ALLOWANCE = 4 * 1024 * 1024;
    for (int index = 0; index < PICTURES; ++index)
        driver.show(create<Image>(PlainArt::texture(10, 10, index % 2 ? RED : GREEN)))->setX(index * 10);
    driver.setDrawing(true);
    // These 20 frames go ahead so that what is set up once, at the first drawing, is not taken for
    // growth.
    driver.step(FRAMES / 10);
    const std::size_t before = heapInUse();
    driver.step(FRAMES);
    EXPECT_LT(heapInUse(), before + ALLOWANCE);
    // One call a picture shows that the frames were really drawn and that batching did not merge
    // the texture changes away.
    EXPECT_EQ(engine.renderer().drawCalls(), PICTURES);
}

TEST_F(Rendering, AStageOfAnotherShapeIsCentredWithoutDistortion) {
    stage.setStageSize(50, 25);
    stage.setColor(BLUE);
    addQuad(stage, {10, -10, 10, 20}, RED);
    EXPECT_EQ(engine.contentScaleFactor(), 2);
    // The smaller ratio counts: 100 / 50 = 2 against 100 / 25 = 4. The stage is then 50 high, with
    // (100 - 50) / 2 = 25 left above and below.
    EXPECT_THAT(areaOf(BLUE), IsRect(0, 25, 100, 50));
    // Red starts 10 points above the stage, and that part is cut off, not drawn into the margin.
    EXPECT_THAT(areaOf(RED), IsRect(20, 25, 20, 20));
    // The way back takes off the margin first and then divides: (45 - 25) / 2 = 10.
    EXPECT_EQ(engine.windowToStage({20, 45}), (Point{10, 10}));
}

} // namespace
} // namespace vespry
