/*
 * Checks the drawing helpers by looking at the result: pixels of a screenshot or bitmap for filled
 * shapes, bounds and alpha of child objects for pivots and lines. The line tests need a
 * ScreenDriver because a line is put together from textures, while the shape tests do with a plain
 * driver or a bitmap in memory.
 */
#include "core/display/PKDrawingUtils.h"
#include "core/display/SpriteUtils.h"
#include "engine/display/Image.h"
#include "engine/texture/BitmapPainter.h"
#include "support/game/ScreenDriver.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace PKDrawingUtils;
using namespace SpriteUtils;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr Color RED = 0xFF0000;

TEST(DrawingUtilsTest, ShapesBecomeImagesOfWholePixels) {
    Driver driver({.width = 100, .height = 100});
    // Fractions are cut off, not rounded, so a width of 10.9 gives 10 pixels.
    EXPECT_EQ(driver.show(fillRectImage(10.9, 5, RED))->bounds(), (Rect{0, 0, 10, 5}));
    driver.show(fillCircleImage(8, RED))->setY(20);
    driver.show(fillTriangleImage(20, 20, RED))->setY(40);
    driver.show(fillRectImage(10, 10, RED, 0))->setY(70);

    const Bitmap shot = driver.screenshot();
    // The circle of radius 8 has its centre at (8, 28), and the triangle stands on its base, so
    // (2, 59) is inside it while (2, 44) is not.
    for (const auto& [x, y] : {std::pair{0, 0}, {9, 4}, {8, 28}, {1, 28}, {10, 44}, {2, 59}})
        EXPECT_EQ(shot.pixel(x, y).rgb(), RED) << x << ", " << y;
    // Points just outside the shapes, and (5, 75) inside the rectangle drawn with alpha 0, which
    // must leave no trace.
    for (const auto& [x, y] : {std::pair{10, 0}, {0, 20}, {15, 35}, {2, 44}, {5, 75}})
        EXPECT_EQ(shot.pixel(x, y).rgb(), BLACK) << x << ", " << y;
}

TEST(DrawingUtilsTest, ClearsOnRequestAndRefusesShapesWithoutSize) {
    Bitmap bitmap(4, 4, Rgba::fromRgb(WHITE));
    BitmapPainter surface(bitmap);
    // The last argument clears the whole surface first, so the white pixel at (3, 3) becomes
    // transparent although it lies outside the rectangle.
    fillRect(&surface, 0, 0, 2, 2, RED, 1, true);
    EXPECT_EQ(bitmap.pixel(1, 1), Rgba::fromRgb(RED));
    EXPECT_EQ(bitmap.pixel(3, 3).alpha, 0);

    EXPECT_THAT([&] { fillRect(&surface, 0, 0, 2.5, 0); },
                ThrowsMessage<std::invalid_argument>(StrEq("fillRect: invalid _width or _height ([2.5, 0])")));
    EXPECT_THAT([] { fillCircleImage(-1); },
                ThrowsMessage<std::invalid_argument>(StrEq("fillCircleImage: invalid _radius (-1)")));
    // A null surface is ignored before the size is looked at, so even zero by zero does not throw
    // here.
    EXPECT_NO_THROW(fillTriangle(nullptr, 0, 0));
}

TEST(SpriteUtilsTest, MovesPivotsInPlaceAndAlignsMiddles) {
    const auto quad = create<Quad>(40, 20);
    quad->setPosition(100, 50);
    quad->setScale(2);
    changePivotWithoutChangingPosition(*quad);
    // The pivot moves to the middle of the 40 by 20 quad, and at scale 2 the position has to
    // follow by (40, 20) to keep the bounds where they were.
    EXPECT_EQ(quad->position(), (Point{140, 70}));
    EXPECT_EQ(quad->bounds(), (Rect{100, 50, 80, 40}));

    const auto small = create<Quad>(10, 10);
    alignDisplayObjects(*small, *quad);
    EXPECT_EQ(small->bounds().center(), quad->bounds().center());
}

TEST(SpriteUtilsTest, ALineHasACapOnEachEndThatDoesNotFade) {
    ScreenDriver screen;
    const auto capped = create<Sprite>();
    // The length 50.7 is cut to 50, so the body runs from y 20 to 70 and the caps sit directly
    // before and after it. The alpha of 0.5 applies to the body only.
    drawLine(*capped, 10, 20, 0, 50.7, RED, 2, 0.5);
    ASSERT_EQ(capped->numChildren(), 3);
    const Rect body = capped->childAt(0)->bounds();
    EXPECT_NEAR(body.center().x, 10, 1e-6);
    EXPECT_NEAR(body.y, 20, 1e-6);
    EXPECT_NEAR(body.height, 50, 1e-6);
    EXPECT_NEAR(capped->childAt(1)->bounds().bottom(), 20, 1e-6);
    EXPECT_NEAR(capped->childAt(2)->bounds().y, 70, 1e-6);
    EXPECT_EQ(capped->childAt(0)->alpha(), 0.5);
    EXPECT_EQ(capped->childAt(2)->alpha(), 1);

    const auto fading = create<Sprite>();
    drawLine(*fading, 0, 0, 50, 0, RED, 1, 1, "line", DRAW_LINE_GRADIENT_ALPHA_RIGHT_0);
    // The end that fades to nothing gets no cap, which leaves the body and the cap on the left.
    ASSERT_EQ(fading->numChildren(), 2);
    const auto& faded = dynamic_cast<Image&>(*fading->childAt(0));
    EXPECT_EQ(faded.cornerAlpha(Corner::TopLeft), 1);
    EXPECT_EQ(faded.cornerAlpha(Corner::BottomRight), 0);
    EXPECT_LT(fading->childAt(1)->bounds().x, 0);
}

TEST(SpriteUtilsTest, ALineOfATextureThatIsNotThereIsRefused) {
    ScreenDriver screen;
    const auto target = create<Sprite>();
    EXPECT_THAT(
        [&] { drawLine(*target, 0, 0, 50, 0, RED, 1, 1, "no_such_line"); },
        ThrowsMessage<std::invalid_argument>(StrEq("drawLine: the group \"common\" has no texture \"no_such_line\"")));
    // The texture is checked before anything is added, so a refused line leaves the target empty.
    EXPECT_EQ(target->numChildren(), 0);
}

} // namespace
} // namespace vespry
