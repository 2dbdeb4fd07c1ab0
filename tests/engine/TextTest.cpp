/*
 * Checks how a TextField measures, breaks, aligns and shrinks its text, and which font it draws
 * with. The block font makes all of that countable: a box 30 wide holds six characters at size 10,
 * and the area drawn ends 1 short of the measured width. The fixture registers the font with the
 * engine first, because fields ask for it by name. Line breaks are read from the field itself, and
 * drawing is checked by the red that reaches the screen.
 */
#include "Scene.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"

namespace vespry {
namespace {

/// At size 10 a character advances by 5 and covers 4.
class Text : public Scene {
protected:
    Text() { engine.fonts().add(PlainArt::blockFont("Block", 10)); }

    // The fields stay on the stage, so those shown in a loop pile up; such cases ask the field and
    // not the screen.
    std::shared_ptr<TextField> show(double width, double height, std::string_view text) {
        return driver.show(create<TextField>(width, height, text, "Block", 10, RED));
    }
};

TEST_F(Text, IsAlignedInItsBoxWhichWidthAndHeightResize) {
    const auto field = show(10, 10, "abcd");
    // Resizing changes the box and not the scale, so the letters keep their size.
    field->setSize(80, 50);
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_THAT(field->bounds(), IsRect(0, 0, 80, 50));

    const std::tuple<HAlign, VAlign, Point> cases[] = {{HAlign::Left, VAlign::Top, {0, 0}},
                                                       {HAlign::Center, VAlign::Center, {30, 20}},
                                                       {HAlign::Right, VAlign::Bottom, {60, 40}}};
    for (const auto& [hAlign, vAlign, corner] : cases) {
        field->setHAlign(hAlign);
        field->setVAlign(vAlign);
        // Four characters are 20 wide, which gives (80 - 20) / 2 = 30 and (50 - 10) / 2 = 20 for
        // the centre. Drawn, they end at 3 * 5 + 4 = 19.
        EXPECT_THAT(field->textBounds(), IsRect(corner.x, corner.y, 20, 10));
        EXPECT_THAT(areaOf(RED), IsRect(corner.x, corner.y, 19, 10));
    }
}

TEST_F(Text, KerningCountsInMeasuringAndDrawing) {
    const auto field = show(100, 10, "AV");
    // The pair moves 2 closer: 10 - 2 = 8 measured and 3 + 4 = 7 drawn. Without kerning at size 20
    // it is 2 * 10 = 20 and 10 + 8 = 18.
    EXPECT_EQ(field->measure("AV"), 8);
    EXPECT_EQ(areaOf(RED).width, 7);
    field->setKerning(false);
    field->setFontSize(20);
    EXPECT_EQ(field->measure("AV"), 20);
    EXPECT_EQ(areaOf(RED).width, 18);
}

TEST_F(Text, BreaksAtBlanksAndLineEndsAndCutsWordsOnlyInTallBoxes) {
    // Blanks at a break do not count, so the second line of the third case is 25 wide. A carriage
    // return with its line feed ends one line. The number stays whole and runs over, as a box 12
    // high has no room for a second line. The accented letters take two bytes each but count once.
    const struct {
        const char* text;
        double height;
        int lines;
        double width;
    } cases[] = {{"", 50, 0, 0},
                 {"abc de", 50, 1, 30},
                 {"abcd   ef gh", 50, 2, 25},
                 {"a\r\n\nbc", 50, 3, 10},
                 {"abcdefgh", 50, 2, 30},
                 {"1,000,000", 12, 1, 45},
                 {"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9", 50, 2, 30}};
    for (const auto& expected : cases) {
        const auto field = show(30, expected.height, expected.text);
        EXPECT_EQ(field->lineCount(), expected.lines) << expected.text;
        EXPECT_EQ(field->textBounds().width, expected.width) << expected.text;
    }
    // With no width at all a line still takes one character, so breaking comes to an end.
    EXPECT_EQ(show(0, 50, "ab c")->lineCount(), 3);
}

// Ten characters fit a line. Filled greedily, the first text would leave c alone, so bbbb moves
// down to it. A line of one word has nothing to give, the rule ends at a line feed, and in the
// last case aaa would be left too short above.
TEST_F(Text, LeavesNoShortLastLineThatTheLineAboveCanKeepCompany) {
    const struct {
        const char* text;
        std::vector<std::string_view> lines;
    } cases[] = {{"aaaa bbbb c", {"aaaa", "bbbb c"}},
                 {"aaaa bb c d e", {"aaaa bb", "c d e"}},
                 {"aaaa bbbb cc dd e", {"aaaa bbbb", "cc dd e"}},
                 {"aaaaaaaaa b", {"aaaaaaaaa", "b"}},
                 {"aaaa bbbb c\nd", {"aaaa", "bbbb c", "d"}},
                 {"aaa bbbbbb c", {"aaa bbbbbb", "c"}}};
    for (const auto& expected : cases) {
        const auto field = show(50, 50, expected.text);
        std::vector<std::string_view> lines;
        for (int index = 0; index < field->lineCount(); ++index)
            lines.push_back(field->line(index));
        EXPECT_EQ(lines, expected.lines) << expected.text;
    }
}

TEST_F(Text, ShrinksUntilItFitsAndGrowsBack) {
    const auto field = show(30, 12, "1234567890");
    field->setAutoScale(true);
    // Ten characters at size 6 take 10 * 3 = 30, the whole width; at 7 they would take 35.
    EXPECT_EQ(field->drawnFontSize(), 6);
    field->setText("aaaaa bbbbb ccccc");
    EXPECT_EQ(field->lineCount(), 2);
    EXPECT_LE(field->textBounds().width, 30);
    field->setText("1");
    // Fitting starts again from the size asked for, not from the last one drawn.
    EXPECT_EQ(field->drawnFontSize(), 10);
}

TEST_F(Text, MissingCharactersGetTheNearestGlyph) {
    const auto font = engine.fonts().find("Block");
    EXPECT_EQ(font->glyph(U'\u0141')->id, U'L');
    EXPECT_EQ(font->glyph(U'\u2019')->id, U'\'');
    EXPECT_EQ(font->glyph(U'\u4E2D')->id, U'?');
    // The letter a takes 5, which leaves 5 for the blank of no width and the invalid byte
    // together, the room of one glyph.
    EXPECT_EQ(font->measure("a\u200B\xFF"), 10);
}

TEST_F(Text, IsDrawnWithTheSizeOfItsFamilyThatSuitsTheScreen) {
    engine.fonts().add(PlainArt::blockFont("Title", 40, BLUE), "Title 40");
    engine.fonts().add(PlainArt::blockFont("Title", 10, RED), "Title 10");
    engine.fonts().add(PlainArt::blockFont("Title", 20, GREEN), "Title 20");
    // No colour is given, so the glyphs keep their font's own, which tells which size was picked.
    const auto field = driver.show(create<TextField>(50, 50, "a", "Title 10", BitmapFont::NATIVE_SIZE));
    EXPECT_EQ(areaOf(RED).height, 10);
    stage.setStageSize(50, 50);
    // The stage is now drawn at 2 pixels a point, so the size of 10 needs 20 pixels and the font
    // of 20 fits exactly.
    EXPECT_EQ(areaOf(GREEN).height, 20);
    field->setFontSize(30);
    // Size 30 needs 60 pixels, more than the largest font has, so that one is enlarged.
    EXPECT_EQ(areaOf(BLUE).height, 60);
    field->setFontName("Unknown");
    // An unknown name still draws text at the same size, with a font that is not of this family.
    EXPECT_EQ(areaOf(WHITE).height, 60);
}

} // namespace
} // namespace vespry
