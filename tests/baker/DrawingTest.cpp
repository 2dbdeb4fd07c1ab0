/*
 * Checks the drawing language, from its expressions up to the pixels. Expressions are tested
 * directly through interpolate; the other tests expand a source text into drawings with Project
 * and look at the resulting markup, or have the workshop's renderer paint it and inspect single
 * pixels and the visible box. Faults in a source are expected as exceptions that name the line.
 */
#include "Project.h"
#include "baker/art/Expression.h"
#include "baker/art/Scope.h"

#include <gmock/gmock.h>

namespace vespry::baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

class DrawingTest : public testing::Test {
protected:
    /// One pixel a point.
    Image render(const std::string& content, int side = 100) {
        // Only the first drawing is painted, so the content must belong to a single picture.
        const auto drawings = project.expand("<svg size='" + std::to_string(side) + "'>" + content + "</svg>");
        return workshop.renderer.render(drawings.at(0).markup, {0, 0, side, side}, 1);
    }

    // Must stay ahead of the workshop, which is built from its paths.
    Project project;
    Workshop workshop{project.path("assets"), project.path("cache")};
};

TEST(ExpressionTest, WorksOutNumbersTextsAndFunctions) {
    Scope scope;
    scope.set("n", "7");
    scope.set("fruit", "fig lime plum");
    Dice dice;
    // Some results are less plain than they look. A remainder keeps the sign of its dividend,
    // angles are in degrees, and a comparison yields 1 or 0 and treats 7 and 7.0 as equal. In nth
    // the index counts from 0 and wraps: 4 in a list of three is item 1, and -1 is the last. A
    // quarter of the way from red to blue leaves 191 red (bf) and gives 64 blue (40).
    const std::pair<const char*, const char*> cases[] = {
        {"{1+2*3} {(1+2)*3} {10-2-3} {12/2/3} {-n%4}", "7 9 5 2 -3"},
        {"{.1+.2} {sin(180)} {cos(60)}", "0.3 0 0.5"},
        {"{n>=7}{n<7}{n==7.0}{fruit!='fig'}", "1011"},
        {"frame_{pad(n,3)}", "frame_007"},
        {"{nth(fruit,4)} {nth(fruit,-1)}", "lime plum"},
        {"{if(n>3, @gold, #f00)} {if('none', 1, 'a b')}", "@gold a b"},
        {"{mix(#f00, #0000ff, .25)}", "#bf0040"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(interpolate(text, scope, dice), expected) << text;
    for (const char* bad :
         {"{m}", "{1+}", "{n n}", "{n", "{1/0}", "{fruit*2}", "{sin(1,2)}", "{tan(1)}", "{mix(1,2,3)}"})
        EXPECT_THROW(interpolate(bad, scope, dice), std::invalid_argument) << bad;
}

TEST_F(DrawingTest, TemplatesAndLoopsMakeAFamilyOfPictures) {
    // The loop's shorter list starts over, so side is 20, 30 and 20 while n runs from 1 to 3. The
    // index i counts from 0, so the first card gets the circle and the others a rectangle.
    const auto drawings = project.expand(R"(<svg>
        <template id="card" name="" side="10"><picture name="{name}" size="{side}"><slot/></picture></template>
        <for n="1..3" side="20 30">
          <card name="card{n}"><if test="{i==0}"><circle r="{side}"/></if><else><rect width="{side}"/></else></card>
        </for></svg>)");

    std::vector<std::string> names;
    for (const Drawing& drawing : drawings)
        names.push_back(drawing.attributes.at("name"));
    EXPECT_THAT(names, ElementsAre("card1", "card2", "card3"));
    // What a call encloses sees the caller's "side", not the template's.
    EXPECT_THAT(drawings[0].markup, AllOf(HasSubstr(R"(<circle r="20")"), Not(HasSubstr("<rect"))));
    EXPECT_THAT(drawings[1].markup, HasSubstr(R"(<rect width="30")"));
    EXPECT_THAT(drawings[2].markup, HasSubstr(R"(<rect width="20")"));
}

TEST_F(DrawingTest, APictureDependsOnlyOnWhatItUses) {
    const std::string picture = R"(<picture name="b" size="9"><coinPile/><label>A</label></picture>)";
    const std::string alone = project.expand("<svg>" + picture + "</svg>").at(0).markup;
    // The same picture again, now behind another one, whose confetti must leave no trace in its
    // markup.
    const std::string second =
        project.expand(R"(<svg><picture name="a" size="9"><confetti/></picture>)" + picture + "</svg>").at(1).markup;

    EXPECT_EQ(alone, second);
    // Of the shared definitions, the markup carries along those that it uses and leaves out the
    // rest.
    EXPECT_THAT(alone, AllOf(HasSubstr(R"(id="starShape")"), Not(HasSubstr(R"(id="teal")"))));
}

TEST_F(DrawingTest, AThemeRestylesSharedParts) {
    project.write("assets/parts/machine.svg", R"(<svg><set side="1"/>
        <defs><linearGradient id="sky"><stop stop-color="#f00"/></linearGradient></defs>
        <template id="backdrop"><rect box="0 0 {side} {side}" fill="@sky"/></template></svg>)");
    // The theme replaces a value and a gradient of the machine but not its template. The backdrop
    // must therefore look both up when it is called: 4 by 4 in blue, where the machine alone would
    // give 1 by 1 in red.
    project.write("assets/parts/sea.svg", R"(<svg uses="machine"><set side="4"/>
        <defs><linearGradient id="sky"><stop stop-color="#00f"/></linearGradient></defs></svg>)");

    const auto drawings = project.expand(R"(<svg size="8" uses="sea"><backdrop at="2 1"/></svg>)");
    const Image image = workshop.renderer.render(drawings.at(0).markup, {0, 0, 8, 8}, 1);

    EXPECT_EQ(image.visibleBox(), (Box{2, 1, 4, 4}));
    EXPECT_EQ(image.at(3, 3), BLUE);
}

TEST_F(DrawingTest, ShorthandsPlaceAndPaint) {
    // The order matters. Doubled to 20 by 10 and flipped, the rectangle lies left of its origin;
    // the quarter turn then moves it above and to the left, to 40, 30. Flipping after the turn
    // would put it at 50, 50.
    EXPECT_EQ(render(R"(<rect box="0 0 10 5" at="50 50" rotate="90" scale="2" flip="x"/>)").visibleBox(),
              (Box{40, 30, 10, 20}));

    // The raw strings need a delimiter of their own, as the gradient's closing bracket and quote
    // would end a plain one. Red lasts until .4 and blue begins at .6, and the points lie in
    // opposite corners so that the two directions give opposite colours.
    const Image down = render(R"svg(<rect box="0 0 {w} {h}" fill="linear(#f00 .4, #00f .6)"/>)svg");
    const Image across = render(R"svg(<rect box="0 0 {w} {h}" fill="linear(90deg, #f00 .4, #00f .6)"/>)svg");
    EXPECT_EQ(down.at(90, 10), RED);
    EXPECT_EQ(down.at(10, 90), BLUE);
    EXPECT_EQ(across.at(90, 10), BLUE);
    EXPECT_EQ(across.at(10, 90), RED);
}

TEST_F(DrawingTest, LettersAreCentredAndShrinkToFit) {
    const Box fitted = render(R"(<letters at="50 50" size="60" fit="80">HHHH</letters>)").visibleBox();
    EXPECT_NEAR(fitted.width, 78, 3);
    EXPECT_NEAR(fitted.x + fitted.width / 2.0, 50, 1);
    EXPECT_NEAR(fitted.y + fitted.height / 2.0, 50, 1);

    const Box arched = render(R"(<letters at="50 50" size="60" fit="80" arc="60">HHHH</letters>)").visibleBox();
    // The arc lowers the outer letters, so the text reaches further down than the straight line
    // does.
    EXPECT_GT(arched.y + arched.height, fitted.y + fitted.height + 5);
}

TEST_F(DrawingTest, IllustrationsKeepTheirOwnGradientsAndCanBeRecoloured) {
    const std::string ball = R"(<art name="crystal-ball" at="25 25" finish="none"/>)";
    // Both illustrations end up in one markup, where gradients sharing an id would repaint the
    // ball in the mage's colours.
    EXPECT_EQ(render(ball).at(25, 20), render(R"(<art name="mage" at="75 75"/>)" + ball).at(25, 20));
    EXPECT_EQ(render(R"(<art name="crab" at="50 50" size="100" finish="none" recolor="#ff5f00:#00f"/>)").at(50, 54),
              BLUE);
}

TEST_F(DrawingTest, AFaultIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<lable>A</lable>", "<lable> is no element"},
        {"<text>A</text>", "instead of <text>"},
        {"<label sise='3'/>", "no parameter \"sise\""},
        {"<label size='big'/>", "\"big\" is not a number"},
        {"<rect box='1 2 3'/>", "expected 4 numbers"},
        {"<picture name='inner' size='1'/>", "cannot stand inside"},
        {"<again/>", "without end"},
        {"<g></rect>", "mismatch"},
    };
    for (const auto& [element, problem] : cases) {
        const std::string source =
            std::string("<svg size='9'>\n\n<template id='again'><again/></template>") + element + "</svg>";
        EXPECT_THAT(errorOf([&] { project.expand(source); }), AllOf(HasSubstr("source.svg:3: "), HasSubstr(problem)));
    }
}

} // namespace
} // namespace vespry::baker
