/*
 * Parses layout text and checks the areas that the factory hands out from it. parse() wraps the
 * tags in a root element and calls the layout "Sample", the name that pay line areas and error
 * messages then carry. The tests go from the files in the assets folder through geometry, groups,
 * repeats and pay lines to the wording of errors and what the factory remembers.
 */
#include "core/display/layout/LayoutMovie.h"

#include "base/Xml.h"
#include "core/display/layout/CLayoutAreaFactorySWF.h"
#include "platform/files/Files.h"
#include "support/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::shared_ptr<const LayoutMovie> parse(const std::string& tags) {
    return LayoutMovie::parse("Sample", "<layout>" + tags + "</layout>");
}

TEST(LayoutMovie, EveryShippedLayoutIsSound) {
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(projectDirectory() / "assets/layouts")) {
        if (file.path().extension() != ".xml")
            continue;
        ++count;
        EXPECT_NO_THROW(LayoutMovie::parse(file.path().stem(), Files::read(file.path())));
    }
    // Without this a folder with no layouts would pass unnoticed.
    EXPECT_GT(count, 0);
}

TEST(LayoutMovie, AreasAreFlooredAndPlacedByTheCornerTheyAreDrawnFrom) {
    CLayoutAreaFactorySWF factory(parse(R"(
        <area name="plain" box="10.7 -0.5 99.9 20"/>
        <area name="centred" center="100 50 40 20"/>
        <area name="mirrored" box="10 20 30 40" scale="1.5 2" flip="x"/>
        <area name="turned" box="0 0 40 20" rotation="90"/>
        <area name="upturned" box="0 0 40 20" rotation="210"/>)"));

    // Rounded down, not towards zero: -0.5 becomes -1, and 99.9 becomes 99.
    EXPECT_EQ(factory.getArea("plain").rectangle(), (Rect{10, -1, 99, 20}));
    EXPECT_EQ(factory.getArea("centred").rectangle(), (Rect{80, 40, 40, 20}));

    const CLayoutArea mirrored = factory.getArea("mirrored");
    // A picture flipped sideways is drawn from its right edge, so x is 10 + 30 = 40. The box
    // itself does not move.
    EXPECT_EQ(mirrored.rectangle(), (Rect{40, 20, 30, 40}));
    EXPECT_EQ(std::tuple(mirrored.scaleX, mirrored.scaleY, mirrored.flipH, mirrored.flipV, mirrored.index),
              std::tuple(1.5, 2.0, true, false, 2));

    // The turn is about the centre (20, 10): the top left corner, 20 left of it and 10 above,
    // comes to lie 10 right and 20 above, at (30, -10). The size stays that of the unturned box.
    EXPECT_EQ(factory.getArea("turned").rectangle(), (Rect{30, -10, 40, 20}));
    EXPECT_NEAR(factory.getArea("turned").rotation, PI / 2, 1e-9);
    const CLayoutArea upturned = factory.getArea("upturned");
    // 210 degrees are split into 180, expressed as both flips, and a remaining 30.
    EXPECT_NEAR(upturned.rotation, PI / 6, 1e-9);
    EXPECT_TRUE(upturned.flipH && upturned.flipV);
}

TEST(LayoutMovie, GroupsAndRepeatsPassOnPlaceAndFormat) {
    CLayoutAreaFactorySWF factory(parse(R"(<group at="100 10" size="20" color="#ffe27a" align="right">
        <repeat count="2" as="row" step="0 30"><repeat count="3" from="1" step="50 0">
            <text name="text_{row}_{n}" box="1 2 40 20" scale="2" font="Title" filters="Glow DropShadow"/>
        </repeat></repeat></group><text name="after" box="0 0 1 1"/>)"));

    const CLayoutTextArea last = factory.getTextArea("text_1_3");
    // Row 1 is the second row and n = 3 the third column, as rows count from 0 and n from 1: x =
    // 100 + 2 * 50 + 1 = 201, y = 10 + 30 + 2 = 42.
    EXPECT_EQ(last.rectangle(), (Rect{201, 42, 40, 20}));
    // Size, colour and alignment come from the group, and the filters are appended to the font
    // name. Read as text, the area has scale 1 despite its tag.
    EXPECT_EQ(std::tuple(last.fontName, last.fontSize, last.fontColor, last.hAlign, last.scaleX),
              std::tuple("Title Glow DropShadow", 20.0, 0xFFE27AU, HAlign::Right, 1.0));
    EXPECT_FALSE(factory.areaExist("text_0_0"));
    // The group's place and format end with the group.
    EXPECT_EQ(factory.getTextArea("after").fontSize, LayoutTextFormat().size);
    EXPECT_EQ(factory.getArea("after").x, 0);
}

TEST(LayoutMovie, APayLineHasTwoDrawingsInOneBoxAndSevenPoints) {
    CLayoutAreaFactorySWF factory(
        parse(R"(<payline color="#00ff00" points="0,10 20,10 40,50 60,90 80,50 100,10 120,10"/>)"));
    const Rect box = factory.getArea("Sample").rectangle();
    EXPECT_EQ(factory.getArea("Sample_win").rectangle(), box);
    // Uniting changes nothing only if the box already holds all the points, which span 0 to 120
    // and 10 to 90.
    EXPECT_EQ(box.united({0, 10, 120, 80}), box);
    EXPECT_EQ(factory.getArea("point_4").rectangle().topLeft(), (Point{60, 90}));
    EXPECT_TRUE(factory.areaExist("point_7"));
}

TEST(LayoutMovie, AMistakeNamesTheFileAndItsCause) {
    // Each broken tag is paired with a part of the message it must cause. A repeat without a
    // counter in the name fails because it yields "a" twice, and the pay line because x goes from
    // 2 back to 1.
    const std::pair<const char*, const char*> cases[] = {
        {"<area", "Sample.xml"},
        {"<button name='a'/>", "unknown tag"},
        {"<area name='a'/>", "\"box\" is missing"},
        {"<area name='a' box='0 0 1'/>", "4 numbers"},
        {"<area name='a' box='0 0 1 x'/>", "not a number"},
        {"<area name='a' box='0 0 1 -1'/>", "negative"},
        {"<area name='a' box='0 0 1 1' scale='0'/>", "scale"},
        {"<area name='a' box='0 0 1 1' size='12'/>", "\"size\" does not belong"},
        {"<area name='a' box='0 0 1 1'><point name='b' at='0 0'/></area>", "hold other tags"},
        {"<text name='a' box='0 0 1 1' color='red'/>", "#rrggbb"},
        {"<text name='a' box='0 0 1 1' align='middle'/>", "one of"},
        {"<point name='a{n}' at='0 0'/>", "counter"},
        {"<repeat count='2' step='1 1'><point name='a' at='0 0'/></repeat>", "twice"},
        {"<repeat count='1e9' step='1 1'/>", "too many"},
        {"<payline color='#000000' points='0 0 2 0 1 0 3 0 4 0 5 0 6 0'/>", "left to right"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { parse(mistake.first); },
                    ThrowsMessage<XmlError>(AllOf(HasSubstr("Sample.xml"), HasSubstr(mistake.second))));
}

TEST(LayoutMovie, TheFactoryRemembersWhatWasReadAndNamesWhatIsMissing) {
    CLayoutAreaFactorySWF factory(parse("<area name='a' box='0 0 1 1'/><text name='t' box='0 0 1 1' scale='2'/>"));
    EXPECT_TRUE(factory.getAreaCollection().empty());
    EXPECT_EQ(factory.getArea("t").scaleX, 2);
    factory.getTextArea("t");
    // Reading the area as text resets the remembered scale, so the same call now gives 1 where it
    // gave 2 before.
    EXPECT_EQ(factory.getArea("t").scaleX, 1);

    EXPECT_THAT(
        [&] { factory.getArea("b"); },
        ThrowsMessage<std::runtime_error>("[CLayoutAreaFactorySWF] area 'b' doesn't exist in the container 'Sample'"));
    // "a" exists but is no text, which has a message of its own.
    EXPECT_THAT([&] { factory.getTextArea("a"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("'Sample' or is not a Text Field")));
}

} // namespace
} // namespace vespry
