/*
 * Checks bitmaps, the painter that draws shapes into them, and the atlases and fonts that are cut
 * from a picture by XML. Bitmaps are compared pixel by pixel in memory, and painted shapes mainly
 * by summing the alpha they leave behind. The cases on atlases and fonts run on the Scene fixture,
 * here under the name Sheets, so that a Driver exists before they make textures. Damaged input
 * must throw a std::runtime_error whose message holds the name that was passed in beside the data.
 */
#include "Scene.h"
#include "base/Xml.h"
#include "engine/texture/BitmapPainter.h"
#include "engine/texture/TextureAtlas.h"

#include <fstream>
#include <numeric>
#include <sstream>
#include <string_view>

namespace vespry {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Sheets = Scene;

auto namesFile(const char* name) {
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(name));
}

// Approximates a shape's area in pixels, since a half covered pixel adds about 0.5. This holds for
// opaque paint on a clear bitmap.
double coveredPixels(const Bitmap& bitmap) {
    // The start value must be 0.0: with a plain 0 the sum would be an int and lose its fractions
    // at each step.
    return std::accumulate(bitmap.pixels().begin(), bitmap.pixels().end(), 0.0,
                           [](double sum, Rgba pixel) { return sum + pixel.alpha / 255.0; });
}

TEST(Bitmaps, SurviveSavingAndDamagedOnesNameTheirFile) {
    // At an alpha of 25, colours stored multiplied by alpha would come back changed: 200 * 25 /
    // 255 rounds to 20, which returns as 204.
    Bitmap bitmap(3, 2, {200, 100, 50, 25});
    bitmap.setPixel(2, 1, {1, 2, 3, 255});
    const TempDirectory directory;
    bitmap.savePng(directory.path() / "dot.png");
    std::stringstream file;
    file << std::ifstream(directory.path() / "dot.png", std::ios::binary).rdbuf();
    const std::string bytes = file.str();
    EXPECT_EQ(Bitmap::decode(bytes, "dot.png"), bitmap);

    for (const std::string& damaged : {std::string(), std::string("<html>"), bytes.substr(0, bytes.size() / 2),
                                       std::string("\xFF\xD8\xFF\xE0 no more")})
        EXPECT_THAT([&] { Bitmap::decode(damaged, "dot.png"); }, namesFile("dot.png"));
    // Saving does not make the directory absent, so the write has to fail.
    EXPECT_THAT([&] { bitmap.savePng(directory.path() / "absent/dot.png"); }, namesFile("absent/dot.png"));
}

// Pictures without an alpha channel of their own are turned into the same four channels. Two pixels each, red and
// blue; the palette's blue is marked transparent.
TEST(Bitmaps, OfEveryLayoutDecodeToTheSamePixels) {
    using namespace std::string_view_literals;
    constexpr std::string_view THREE_CHANNELS =
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00"
        "\x00"
        "\x00\x7B\x40\xE8\xDD\x00\x00\x00\x0D\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\x00\x04\xFF\x01\x07\x00\x01\xFF\xE2"
        "\x23\x9E\x59\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv;
    constexpr std::string_view PALETTE =
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x03\x00"
        "\x00"
        "\x00\xC3\xFC\x8F\xB8\x00\x00\x00\x06\x50\x4C\x54\x45\xFF\x00\x00\x00\x00\xFF\x6C\xA1\xFD\x8E\x00\x00\x00\x02"
        "\x74\x52\x4E\x53\xFF\x00\xE5\xB7\x30\x4A\x00\x00\x00\x0B\x49\x44\x41\x54\x78\x9C\x63\x60\x60\x04\x00\x00\x04"
        "\x00\x02\xBF\x7A\x3F\x4A\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv;
    EXPECT_THAT(Bitmap::decode(THREE_CHANNELS, "rgb.png").pixels(),
                ElementsAre(Rgba::fromRgb(RED), Rgba::fromRgb(BLUE)));
    const Bitmap fromPalette = Bitmap::decode(PALETTE, "palette.png");
    EXPECT_EQ(fromPalette.pixel(0, 0), Rgba::fromRgb(RED));
    // Just the alpha is compared, which leaves open what colour a fully transparent pixel has.
    EXPECT_EQ(fromPalette.pixel(1, 0).alpha, 0);
}

TEST(Bitmaps, TakeAChannelFromASmallerMask) {
    Bitmap bitmap(2, 1, Rgba::fromRgb(BLUE));
    // The mask is 1 by 5 and the bitmap 2 by 1, so they share just the pixel (0, 0). Its alpha
    // becomes the mask's red, 64; the pixel beside it keeps 255, and the mask's other rows go
    // unused.
    bitmap.copyChannel(Bitmap(1, 5, {64, 0, 0, 255}), Channel::Red, Channel::Alpha);
    EXPECT_THAT(bitmap.pixels(), ElementsAre(Rgba::fromRgb(BLUE, 64), Rgba::fromRgb(BLUE)));
}

TEST(Bitmaps, ShapesCoverTheirAreaWithSoftEdges) {
    Bitmap bitmap(40, 40);
    BitmapPainter painter(bitmap, 2);
    // At 2 pixels a point and cut at the left edge, this covers 10.5 by 10 pixels, or 105. Column
    // 10 is half covered, hence the alpha of 128.
    painter.fillRect({-5, 0, 10.25, 5}, RED);
    EXPECT_EQ(bitmap.pixel(9, 9), Rgba::fromRgb(RED));
    EXPECT_THAT(bitmap.pixel(10, 9), IsColor(RED, 128));
    EXPECT_NEAR(coveredPixels(bitmap), 105, 0.1);

    painter.clear();
    painter.fillCircle({10, 10}, 10, RED);
    EXPECT_NEAR(coveredPixels(bitmap), PI * 400, 2);

    painter.clear();
    // Base and height are 20 points, or 40 pixels, which gives 40 * 40 / 2 = 800.
    painter.fillTriangle({10, 0}, {20, 20}, {0, 20}, RED);
    EXPECT_NEAR(coveredPixels(bitmap), 800, 3);

    painter.clear();
    // The line is 4 pixels thick and turns at pixel (30, 4), where both strokes meet. The alpha
    // there must still be 128; painting the strokes one over the other would give about 191. Pixel
    // (20, 20) shows that the bend is not filled.
    painter.drawPolyline(std::vector<Point>{{2, 2}, {15, 2}, {15, 15}}, 2, RED, 0.5);
    EXPECT_THAT(bitmap.pixel(30, 4), IsColor(RED, 128));
    EXPECT_THAT(bitmap.pixel(30, 20), IsColor(RED, 128));
    EXPECT_EQ(bitmap.pixel(20, 20), Rgba{});
}

TEST_F(Sheets, AnAtlasGivesFramesByNameAndBySortedPrefix) {
    std::string frames;
    // The numbered frames are listed out of order, and potion lacks the underscore of the prefix,
    // so both sorting and filtering show in the result.
    for (const char* name : {"pot_10", "potion", "pot_02", "lid"})
        frames += fmt::format(R"(<frame name="{}" x="0" y="0" width="4" height="4"/>)", name);
    const TextureAtlas atlas(PlainArt::texture(8, 8), Xml::parse("<atlas>" + frames + "</atlas>", "hud"), "hud");
    EXPECT_THAT(atlas.textures("pot_"), ElementsAre(atlas.texture("pot_02"), atlas.texture("pot_10")));
    // A lookup by name wants the whole name: the start of one gives null, not the first match.
    EXPECT_EQ(atlas.texture("pot"), nullptr);
}

TEST_F(Sheets, DamagedAtlasesAndFontsNameTheirFile) {
    const auto page = PlainArt::texture(8, 8);
    // In turn: a wrong root, no name, no height, a width of zero, a y that is no number, and a
    // frame that ends at 5 + 4 = 9 on a page 8 wide.
    for (const char* text : {R"(<font/>)", R"(<atlas><frame x="0" y="0" width="4" height="4"/></atlas>)",
                             R"(<atlas><frame name="a" x="0" y="0" width="4"/></atlas>)",
                             R"(<atlas><frame name="a" x="0" y="0" width="0" height="4"/></atlas>)",
                             R"(<atlas><frame name="a" x="0" y="top" width="4" height="4"/></atlas>)",
                             R"(<atlas><frame name="a" x="5" y="0" width="4" height="4"/></atlas>)"}) {
        // The name hud.xml goes to the atlas and not to the parser, so the atlas itself must put
        // it into the message.
        EXPECT_THAT([&] { TextureAtlas(page, Xml::parse(text, ""), "hud.xml"); }, namesFile("hud.xml")) << text;
    }
    // In turn: a wrong root, a size of zero, no list of characters, and a glyph 9 high on a page
    // of 8.
    for (const char* text : {R"(<atlas/>)", R"(<font><info size="0"/><common lineHeight="8"/><chars/></font>)",
                             R"(<font><info size="8"/><common lineHeight="8"/></font>)",
                             R"(<font><info size="8"/><common lineHeight="8"/><chars>
                                <char id="65" x="0" y="0" width="4" height="9" xadvance="4"/></chars></font>)"}) {
        EXPECT_THAT([&] { BitmapFont(page, Xml::parse(text, ""), "title.xml"); }, namesFile("title.xml")) << text;
    }
}

} // namespace
} // namespace vespry
