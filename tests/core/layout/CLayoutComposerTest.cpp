/*
 * Builds widgets from a small layout text and made-up textures and checks their bounds and states.
 * compose() does the whole set-up: it loads the art as a resource group, parses the layout and
 * puts a new composer on top of both. The tiled sprite tests go through piecesOf(), which turns
 * the sprite's children into rectangles, so the order of the pieces is checked along with their
 * places. The remaining tests ask the composer for single widgets by area name.
 */
#include "core/display/layout/CLayoutComposer.h"

#include "core/display/layout/CLayoutAreaFactorySWF.h"
#include "core/display/layout/LayoutMovie.h"
#include "core/display/widgets/CFillBar.h"
#include "core/display/widgets/CNumberField.h"
#include "core/display/widgets/CSlider.h"
#include "core/display/widgets/CToggleButton.h"
#include "core/resources/CResourceMng.h"
#include "engine/text/FontRegistry.h"
#include "support/Driver.h"
#include "support/PlainArt.h"
#include "support/game/ResourceFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using testing::ElementsAre;

class CLayoutComposerTest : public testing::Test, protected ResourceFolder {
protected:
    // Each call replaces the composer, which ends the one before, so a reference from an earlier
    // call must not be used after a new one. The art has to be served and loaded first, because
    // the composer looks its textures up in the group "art".
    CLayoutComposer& compose(const std::string& tags, const std::vector<Frame>& art, bool saveReferences = false) {
        driver.engine().fonts().add(PlainArt::blockFont("GROBOLD", 20));
        serve(group("art", addAtlas(art)));
        loadGroups(driver, {"art"});
        auto factory =
            std::make_unique<CLayoutAreaFactorySWF>(LayoutMovie::parse("Sample", "<layout>" + tags + "</layout>"));
        return composer.emplace(std::move(factory), CResourceMng::getInstance(), "art", "", saveReferences);
    }

    /// The bounds of the pieces, with a negative size for a mirrored one.
    std::vector<Rect> piecesOf(const std::string& box, const std::vector<Frame>& art) {
        std::vector<Rect> pieces;
        // The part of an area's name from "$" on does not count for the textures: "bg$1" is built
        // from "bg", "bg_top" and so on.
        const auto sprite = compose("<area name='bg$1' box='" + box + "'/>", art).getTiledSprite("bg$1");
        for (const auto& piece : sprite->children()) {
            // bounds() gives no sign for a mirrored piece, so the sign is taken from the scale: a
            // width of 20 at a negative scaleX becomes -20.
            const auto sized = [](double size, double scale) { return std::copysign(std::round(size), scale); };
            const Rect bounds = piece->bounds();
            pieces.push_back({std::round(bounds.x), std::round(bounds.y), sized(bounds.width, piece->scaleX()),
                              sized(bounds.height, piece->scaleY())});
        }
        return pieces;
    }

    // Declared before the composer, so it is destroyed after it.
    Driver driver;
    std::optional<CLayoutComposer> composer;
};

TEST_F(CLayoutComposerTest, OneCornerTwoEdgesAndACentreMakeAFrame) {
    // The one corner given serves all four by mirroring. With a left corner the right ones have
    // negative widths; with a right corner it is the left ones.
    for (const double side : {1, -1}) {
        const char* corner = side > 0 ? "bg_corner_left_top" : "bg_corner_right_top";
        // Edges and centre reach 2 points under their neighbours on each side: 200 - 2 * 20 + 2 *
        // 2 = 164 wide from x 18, and 100 - 40 + 4 = 64 high.
        EXPECT_THAT(
            piecesOf("5 5 200 100", {{corner, 20, 20}, {"bg_top", 20, 20}, {"bg_left", 20, 20}, {"bg", 20, 20}}),
            ElementsAre(Rect{0, 0, 20 * side, 20}, Rect{180, 0, -20 * side, 20}, Rect{0, 80, 20 * side, -20},
                        Rect{180, 80, -20 * side, -20}, Rect{18, 0, 164, 20}, Rect{180, 18, -20, 64},
                        Rect{18, 80, 164, -20}, Rect{0, 18, 20, 64}, Rect{18, 18, 164, 64}));
    }
}

TEST_F(CLayoutComposerTest, CapsKeepTheirProportions) {
    // The cap is scaled by 30 / 40 to fit the height, so its width of 20 becomes 15. The middle
    // fills the rest with the same overlap: 300 - 30 + 4 = 274.
    EXPECT_THAT(piecesOf("0 0 300 30", {{"bg_corner_left", 20, 40}, {"bg", 4, 40}}),
                ElementsAre(Rect{0, 0, 15, 30}, Rect{285, 0, -15, 30}, Rect{13, 0, 274, 30}));
    // The same scale on the other axis: 21 * 0.75 = 15.75, rounded to 16 by piecesOf(). The art is
    // the bottom cap, so the top one is the mirrored copy.
    EXPECT_THAT(piecesOf("0 0 30 300", {{"bg_corner_bottom", 40, 21}, {"bg", 40, 4}}),
                ElementsAre(Rect{0, 0, 30, -16}, Rect{0, 284, 30, 16}, Rect{0, 14, 30, 272}));
}

TEST_F(CLayoutComposerTest, MissingPiecesTakeNoRoom) {
    // With no corners the edges span the full height plus the overlap, -2 to 52. The centre
    // overlaps only the edges that exist: 100 - 20 + 4 = 84 wide, but just 50 high.
    EXPECT_THAT(piecesOf("0 0 100 50", {{"bg_right", 10, 10}, {"bg", 4, 4}}),
                ElementsAre(Rect{90, -2, 10, 54}, Rect{0, -2, -10, 54}, Rect{8, 0, 84, 50}));
    // A corner named for the bottom is mirrored sideways only; no top corners appear.
    EXPECT_THAT(piecesOf("0 0 100 50", {{"bg_corner_left_bottom", 10, 10}}),
                ElementsAre(Rect{0, 40, 10, 10}, Rect{90, 40, -10, 10}));
    // Art without any matching piece gives an empty sprite and no error.
    EXPECT_TRUE(piecesOf("0 0 100 50", {{"other", 1, 1}}).empty());
}

TEST_F(CLayoutComposerTest, AScaledTiledSpriteIsLaidOutSmallAndCanBeSaved) {
    auto& composer = compose("<area name='bg' box='10 20 200 100' scale='2'/>", {{"bg", 4, 4}}, true);
    const auto sprite = composer.getTiledSprite("bg");
    // The pieces are laid out in 200 / 2 by 100 / 2, and the sprite's scale of 2 brings them back
    // to the size of the box.
    EXPECT_EQ(sprite->localBounds(), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(sprite->bounds(), (Rect{10, 20, 200, 100}));
    // The same sprite comes back because references are saved here.
    EXPECT_EQ(composer.getTiledSprite("bg"), sprite);

    composer.dispose();
    // A second call must do no harm. The saved sprite went with the composer.
    composer.dispose();
    EXPECT_TRUE(sprite->isDisposed());
}

TEST_F(CLayoutComposerTest, PicturesAndButtonsCoverTheirBoxHoweverTheyAreFlipped) {
    for (const std::string flip : {"", "flip='x'", "flip='y'", "flip='xy'"}) {
        auto& composer =
            compose("<area name='btn$a$b' box='100 50 60 30' scale='1.5' " + flip + "/>", {{"btn", 40, 20}});
        const auto image = composer.getImage("btn$a$b");
        // A flip moves the point a picture is drawn from, so the bounds show whether position and
        // mirroring cancel out.
        EXPECT_EQ(image->bounds(), (Rect{100, 50, 60, 30})) << flip;
        EXPECT_EQ(image->name(), "btn$a$b");
        EXPECT_FALSE(image->touchable());
        EXPECT_EQ(composer.getButton("btn$a$b")->bounds(), (Rect{100, 50, 60, 30})) << flip;
    }
}

TEST_F(CLayoutComposerTest, AButtonGetsItsStatesAndItsLabel) {
    auto& composer = compose("<area name='btn' box='100 50 80 40' scale='2'/>"
                             "<text name='txt' box='110 54 60 30' size='9' color='#123456' align='left'/>",
                             {{"btn", 40, 20}, {"btn_pressed", 41, 20}, {"btn_disabled", 42, 20}});
    const auto button = composer.getButton("btn", "txt");
    // The textures differ by one point in width, which tells which of them became which state.
    EXPECT_EQ(button->downState()->width(), 41);
    EXPECT_EQ(button->disabledState()->width(), 42);
    // Label bounds are in the button's own unscaled space: (110 - 100) / 2 = 5, (54 - 50) / 2 = 2,
    // and 60 by 30 halves to 30 by 15.
    EXPECT_EQ(button->textBounds(), (Rect{5, 2, 30, 15}));
    const TextField& label = *button->textField();
    EXPECT_EQ(std::tuple(label.text(), label.fontName(), label.fontSize(), label.color(), label.hAlign()),
              std::tuple(".:COMPOSER:.", "GROBOLD", 9.0, 0x123456U, HAlign::Left));

    // A texture that cannot be found raises an error that names it.
    EXPECT_THAT([&] { composer.getButton("btn", "", "absent"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("absent")));
}

TEST_F(CLayoutComposerTest, BuildsTheOtherWidgetsInPlace) {
    auto& composer = compose(R"(<area name="btn" box="0 0 40 40"/><area name="knob" box="50 0 60 20"/>
                                <area name="bar_xp" box="0 50 100 10"/><text name="txt" box="5 70 80 20"/>)",
                             {{"btn", 20, 10},
                              {"btn_disabled", 20, 10},
                              {"knob", 20, 20},
                              {"area_slide", 100, 20},
                              {"area_mask_slide", 60, 20},
                              {"bar_xp", 4, 4},
                              {"bar_xp_fill", 4, 4}});
    // A toggle keeps the size of its art and is centred in the box: (40 - 20) / 2 = 10 and (40 -
    // 10) / 2 = 15.
    EXPECT_EQ(composer.getToggle("btn", false)->bounds(), (Rect{10, 15, 20, 10}));
    EXPECT_EQ(composer.getSlider("knob", true)->position(), (Point{50, 0}));
    EXPECT_EQ(composer.getFillBar("bar_xp", 1)->bounds(), (Rect{0, 50, 100, 10}));
    EXPECT_EQ(composer.getNumberField("txt", 1234, 1)->text(), "1,234");
    const auto field = composer.getTextField("txt", "Hello");
    EXPECT_EQ(field->bounds(), (Rect{5, 70, 80, 20}));
    EXPECT_TRUE(field->autoScale());
    // Here the picture of 4 by 4 is stretched to the box.
    EXPECT_EQ(composer.getImageAndAdjustSize("bar_xp")->bounds(), (Rect{0, 50, 100, 10}));
}

TEST_F(CLayoutComposerTest, ScalesCopiesAndListsWhatWasReadInStackingOrder) {
    auto& composer = compose(
        "<text name='z' box='3 5 7 9' size='10'/><point name='unread' at='0 0'/><point name='a' at='0 0'/>", {});
    composer.setScaleFactor(1.5);
    composer.getArea("a");
    // Scaled values are rounded down: 3 * 1.5 = 4.5 gives 4 and 9 * 1.5 = 13.5 gives 13.
    EXPECT_EQ(composer.getTextArea("z").rectangle(), (Rect{4, 7, 10, 13}));
    EXPECT_EQ(composer.getTextArea("z").fontSize, 15);
    // "a" was read first, yet "z" leads, as in the layout; "unread" was never asked for and is
    // left out. The x of 3 shows that only the returned copies were scaled.
    EXPECT_THAT(composer.getSortedAreasArray(),
                ElementsAre(testing::Field(&CLayoutArea::x, 3), testing::Field(&CLayoutArea::name, "a")));
}

} // namespace
} // namespace vespry
