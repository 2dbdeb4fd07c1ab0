/*
 * Draws the baked popup art and the fonts with the engine and checks what can be measured of them.
 * SetUp() loads both packages through the resource manager, which the helpers then ask for
 * pictures, tiles and fonts. The helpers all add to one sprite, the sheet, so the order of their
 * calls is the order of the layers, from the back to the front. Two tests end by saving the sheet
 * as a screenshot; the others read pixels back or ask the font registry which font it would
 * choose.
 */
#include "core/config/Config.h"
#include "core/config/EmbeddedAssets.h"
#include "core/config/VelumarConfiguration.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vespry {
namespace {

// Ties the stage of 568 by 320 points to the display of 1136 by 640 pixels that SetUp() asks for.
// Change one of them and the others have to follow.
constexpr double PIXELS_PER_POINT = 2;
constexpr char POPUPS[] = "popups";
// The letter test gives each face a row of 22 points, starting at 2. Five rows end at 112, just
// where its big figures begin, so a sixth face would run into them.
constexpr const char* FACES[] = {"GROBOLD", "GROBOLD Clear", "GROBOLD Gradient", "Helvetica", "Winning"};

/// Draws the baked art and fonts with the engine, 568 by 320 points at two pixels a point. The sheets that these tests
/// leave in build/shots/ are there to be looked at.
class SharedLookTest : public testing::Test {
protected:
    // load() only starts the loading; the calls of update(0) inside the wait carry it to its end.
    // The wait is an ASSERT because no helper can work without the art, and a fatal failure here
    // keeps the test body from running.
    void SetUp() override {
        driver.stage().setStageSize(568, 320);
        VelumarConfiguration::mResourcesQueue = Config::RESOURCES_QUEUE;
        resources.init("", "", "", Config::BASE_URL, false, false);
        resources.setDisplayResolution(1136, 640);
        resources.load(POPUPS);
        resources.load("fonts");
        ASSERT_TRUE(driver.waitUntil([this] {
            resources.update(0);
            return !resources.isLoading();
        }));
    }

    FontRegistry& fonts() { return driver.engine().fonts(); }

    void addPicture(const std::string& name, double x, double y) {
        sheet->addChild(resources.getImage(name, POPUPS))->setPosition(x, y);
    }

    // `suffix` picks a variant of the same tiles, such as "_fill" or "_disabled". The count of
    // children shows that the area was really put together from several pieces. It is only
    // expected, not asserted, so the rest of the sheet is still drawn after a failure.
    void addTiles(const std::string& name, int x, int y, int width, int height, const std::string& suffix = "") {
        CLayoutArea area;
        area.x = x;
        area.y = y;
        area.width = width;
        area.height = height;
        CLayoutComposer composer("LayoutBasicPopup", POPUPS);
        EXPECT_GE(sheet->addChild(composer.getTiledSpriteFromArea(area, name, POPUPS, false, suffix))->numChildren(), 3)
            << name;
    }

    // The size is used twice: to look up the font, and as the size at which the field sets the
    // text.
    void addText(std::string_view text, const std::string& face, int size, Rect box, Color color = WHITE) {
        sheet->addChild(create<TextField>(box.width, box.height, text, resources.getFont(face, size), size, color))
            ->setPosition(box.x, box.y);
    }

    // The label's box is taken from the button's own texture, less two points of height, so a
    // caller gives only the corner and a button of another width needs no new numbers.
    void addButton(const std::string& name, std::string_view label, double x, double y) {
        addPicture(name, x, y);
        const TexturePtr skin = resources.getTexture(name, POPUPS);
        addText(label, "GROBOLD", 14, {x, y, skin->width(), skin->height() - 2});
    }

    void addBackground() {
        // The bitmap is passed with its density, so that its size counts in points like everything
        // else on the sheet.
        const auto background = sheet->addChild(
            create<Image>(Texture::fromBitmap(EmbeddedAssets::bitmap("LoadingBackground_HD"), PIXELS_PER_POINT)));
        // The negative corner pushes the picture's left and top borders off the stage.
        background->setPosition(-90, -20);
        background->setColor(0x808080);
    }

    // Must stay the first member: the sheet's initialiser already calls driver.show(), and members
    // are built in the order of their declaration and destroyed in reverse.
    Driver driver;
    CResourceMng& resources = CResourceMng::getInstance();
    std::shared_ptr<Sprite> sheet = driver.show(create<Sprite>());
};

// Apart from the piece counts in addTiles() nothing is compared here; the result is the saved
// picture.
TEST_F(SharedLookTest, APopupCanBeBuiltFromTheSharedArt) {
    addBackground();
    // The gradient lies 7 points inside the frame on every side: 136 - 129 on the left, and (129 +
    // 310) - (136 + 296) on the right. A change to the frame's area below has to be repeated here.
    const auto gradient = sheet->addChild(resources.getImage("popup_bg_gradient", POPUPS));
    gradient->setPosition(136, 47);
    gradient->setSize(296, 226);
    addTiles("popup_bg", 129, 40, 310, 240);
    addPicture("popup_confetti", 64, 20);
    addTiles("popup_ribbon", 134, 20, 300, 44);
    addText("Level up!", "GROBOLD Gradient", 24, {170, 22, 228, 28});
    addPicture("btn_close", 417, 30);
    addPicture("icon_max_powerups", 240, 56);
    // Trough and fill share their corner and height, and only the width differs: 120 of 180 points
    // shows a bar that is two thirds full. The fill has to come second, or the trough would cover
    // it.
    addTiles("bar_progress", 194, 142, 180, 20);
    addTiles("bar_progress", 194, 142, 120, 20, "_fill");
    addText("1,600 / 2,500", "GROBOLD", 11, {194, 142, 180, 20});
    // Columns of 84 points at a distance of 90 leave gaps of 6. Adding 0.0 makes a double of `x`,
    // since braces refuse to narrow an int variable to one.
    for (const int x : {152, 242, 332}) {
        addTiles(x == 242 ? "area_label" : "area_bg", x, 172, 84, 50);
        addText("+25,000", "GROBOLD Gradient", 16, {x + 0.0, 179, 84, 20});
        addText("NEW MAX BET", "GROBOLD", 10, {x + 0.0, 200, 84, 14}, 0xE6CCFF);
    }
    addTiles("area_value", 234, 226, 100, 24);
    addText("$19.90", "Helvetica", 14, {234, 226, 100, 24});
    addButton("btn_large_skip", "Skip", 156, 256);
    addButton("btn_large", "Collect", 292, 256);

    addTiles("popup_tab", 2, 4, 56, 28);
    addTiles("popup_tab", 62, 4, 56, 28, "_disabled");
    addButton("btn_back", "Back", 4, 286);
    double y = 4;
    for (const std::string state : {"", "_pressed", "_disabled"}) {
        addButton("btn_common" + state, "Buy", 486, y);
        addButton("btn_previous" + state, "Lines", 470, y + 206);
        y += 34;
    }
    driver.saveScreenshot("shared_look_popup");
}

// Where two translucent tiles overlap, blending both would darken the white behind them twice. The
// test follows the shadow across the overlap and compares it with a spot farther along the same
// edge.
TEST_F(SharedLookTest, TranslucentTilesJoinWithoutASeam) {
    sheet->addChild(create<Quad>(568, 320, WHITE));
    addTiles("popup_bg", 0, 0, 300, 200);
    const Bitmap shot = driver.screenshot();

    // The frame's inner shadow, from the corner through the overlap into the edge.
    constexpr int DEPTH = 29;
    const auto brightness = [&](int x, int y) { return static_cast<int>(shot.pixel(x, y).green); };
    // White is 255, so this makes sure that the line really runs through the shadow. On plain
    // white the comparisons below would pass without testing anything.
    ASSERT_LT(brightness(100, DEPTH), 230);
    // Swapping the coordinates checks the left edge with the same numbers as the top edge.
    for (int along = 52; along < 70; ++along) {
        EXPECT_NEAR(brightness(along, DEPTH), brightness(100, DEPTH), 6) << along;
        EXPECT_NEAR(brightness(DEPTH, along), brightness(DEPTH, 100), 6) << along;
    }
}

// Each face is tried at every size from 10 to its largest. A font must have at least two pixels
// for each point, 72 for a size of 36, or it would be drawn enlarged. Comparing the face as well
// catches a fallback to another one that happens to be big enough.
TEST_F(SharedLookTest, EveryFaceIsCrispAtTheSizesItIsUsedAt) {
    const struct {
        const char* face;
        int largest;
        const char* text;
    } uses[] = {{"GROBOLD", 36, "Größe"},          {"GROBOLD Clear", 24, "Größe"}, {"GROBOLD Gradient", 42, "Größe"},
                {"GROBOLD Gradient", 95, "1,250"}, {"Helvetica", 22, "1,90 €"},    {"Winning", 90, "Prémio x2"}};
    for (const auto& [face, largest, text] : uses) {
        for (int size = 10; size <= largest; ++size) {
            const auto font = fonts().bestFor(resources.getFont(face, size), size, text);
            ASSERT_EQ(font->face(), face);
            EXPECT_GE(font->size(), size * PIXELS_PER_POINT) << face;
        }
    }
    // The same face and size as the figures "1,250" above, but with letters: the choice of a font
    // has to depend on the text too.
    const std::string huge = resources.getFont("GROBOLD Gradient", 95);
    EXPECT_TRUE(fonts().bestFor(huge, 95, "Win")->hasGlyph(U'W')) << "words must not get the sheet of figures";
}

TEST_F(SharedLookTest, EveryFaceHasTheLettersOfTheSixLanguages) {
    addBackground();
    double y = 2;
    for (const char* face : FACES) {
        const auto font = fonts().bestFor(resources.getFont(face, 14), 14);
        // The view leaves out the literal's closing zero, which a loop over the literal itself
        // would visit as a letter. The cast below prints the code of a missing letter as a number.
        for (const char32_t letter : std::u32string_view(U"äÄßçÇéÉêñÑãõòù¡¿œ€£\u00A0"))
            EXPECT_TRUE(font->hasGlyph(letter)) << face << " lacks " << static_cast<int>(letter);
        addText("The quick brown fox wins 1,234,567 coins", face, 10, {0, y, 260, 22});
        addText("¡Añadir! Größe, été, AVAÇÃO", face, 18, {260, y, 308, 22});
        y += 22;
    }
    addText("1,250,000", "GROBOLD Gradient", 95, {0, 112, 568, 104});
    addText("Jackpot", "Winning", 90, {0, 212, 568, 104});
    driver.saveScreenshot("shared_look_fonts");
}

} // namespace
} // namespace vespry
