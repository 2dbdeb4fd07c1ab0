/*
 * Checks how pictures are packed into atlas pages and how drawings are cut into tiles. The atlas
 * tests build pages from generated frames, parse the XML description that goes with a page, and
 * compare the boxes it gives with the page's pixels. The description must suit the density it is
 * asked for, since the same page serves both at full size and halved.
 */
#include "baker/image/Atlas.h"

#include "baker/common/XmlFile.h"
#include "baker/image/Tiles.h"

#include <gmock/gmock.h>

#include <map>

namespace vespry::baker {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Takes the attribute names as a parameter because a frame describes two boxes: its region on the
// page, and its place within the untrimmed picture. A missing attribute reads as 0.
Box boxOf(pugi::xml_node frame, std::array<const char*, 4> names = {"x", "y", "width", "height"}) {
    const auto read = [&](size_t i) { return frame.attribute(names[i]).as_int(); };
    return {read(0), read(1), read(2), read(3)};
}

// Gives every frame of a test its own flat colour, so that a stray pixel betrays its source.
// Numbers up to 42 fit the red byte; the largest used here is 39, giving 234.
Pixel shade(int number) {
    return {static_cast<uint8_t>(number * 6), 90, 200, Pixel::OPAQUE};
}

std::vector<std::string> namesOf(const std::vector<Frame>& frames) {
    std::vector<std::string> names;
    for (const Frame& frame : frames)
        names.push_back(frame.name);
    return names;
}

TEST(AtlasTest, NoFrameBleedsIntoAnotherAtEitherDensity) {
    std::vector<Frame> frames;
    // Widths run from 2 to 50 and heights from 2 to 36. All are even, so that they halve without a
    // remainder.
    for (int i = 0; i < 40; ++i)
        frames.push_back(Frame::whole(std::to_string(i), Image(2 + i * 14 % 50, 2 + i * 22 % 36, shade(i))));
    const Atlas atlas = Atlas::build(frames).at(0);

    for (const int density : {1, HD_DENSITY}) {
        const Image page = density == 1 ? atlas.image().halved() : atlas.image();
        const XmlFile description("atlas", atlas.description(density));
        int seen = 0;
        for (const pugi::xml_node frame : description.root().children()) {
            const int number = frame.attribute("name").as_int();
            const Box box = boxOf(frame);
            ASSERT_EQ(box.width * HD_DENSITY, frames[number].image.width() * density);
            // Starts one pixel before the box and ends one after it: the frame's colour must
            // continue around its edge, or smoothing would draw in a neighbour. On the halved page
            // that ring takes two pixels of the full one.
            for (int y = box.y - 1; y <= box.y + box.height; ++y) {
                for (int x = box.x - 1; x <= box.x + box.width; ++x)
                    ASSERT_EQ(page.at(x, y), shade(number)) << number << " at density " << density;
            }
            ++seen;
        }
        EXPECT_EQ(seen, 40);
    }
}

TEST(AtlasTest, TrimmingKeepsAPictureInPlace) {
    Image picture(100, 60);
    picture.paste(Image(7, 5, shade(1)), 41, 0);
    const Atlas atlas = Atlas::build({Frame::trimmed("dot", picture)}).at(0);
    const XmlFile description("atlas", atlas.description(HD_DENSITY));
    const Box region = boxOf(description.root().first_child());
    const Box full = boxOf(description.root().first_child(), {"trimX", "trimY", "fullWidth", "fullHeight"});

    Image restored(full.width, full.height);
    restored.paste(atlas.image().cut(region), full.x, full.y);
    EXPECT_EQ(restored.bounds(), picture.bounds());
    EXPECT_EQ(restored.visibleBox(), picture.visibleBox());
    // Proves that the picture was trimmed at all, as the checks above would also hold for an uncut
    // one, 100 pixels wide.
    EXPECT_LT(region.width, 16);
}

// One opaque pixel in four leaves an alpha of 255 / 4, rounded to 64, but the colour must stay
// whole. Averaging it with the three clear pixels would give a dark 64, 50, 0.
TEST(AtlasTest, HalvingDoesNotDarkenEdges) {
    Image corner(2, 2);
    corner.at(0, 0) = {255, 200, 0, 255};
    EXPECT_EQ(corner.halved().at(0, 0), (Pixel{255, 200, 0, 64}));
}

TEST(AtlasTest, AClipStaysOnOnePage) {
    std::vector<Frame> frames;
    for (const char* name : {"run_01", "fly_01", "run_02", "fly_02", "run_03", "fly_03"})
        frames.push_back(Frame::whole(name, Image(1000, 1000)));

    std::vector<std::string> pages;
    for (const Atlas& atlas : Atlas::build(frames)) {
        const XmlFile description("atlas", atlas.description(1));
        pages.emplace_back();
        for (const pugi::xml_node frame : description.root().children())
            pages.back() += frame.attribute("name").value();
    }
    // The pages may come in any order, but within a page the frames must follow their numbers,
    // although the two clips were handed in interleaved.
    EXPECT_THAT(pages, UnorderedElementsAre("fly_01fly_02fly_03", "run_01run_02run_03"));
}

TEST(TilesTest, PiecesHaveTheComposersNamesAndAnEmptyCentreIsLeftOut) {
    Image drawing(60, 40, shade(1));
    EXPECT_THAT(namesOf(Tiles{8, 0, "_fill"}.cut("bar", drawing)),
                ElementsAre("bar_corner_left_fill", "bar_fill", "bar_corner_right_fill"));
    EXPECT_THAT(namesOf(Tiles{0, 8}.cut("rod", drawing)), ElementsAre("rod_corner_top", "rod", "rod_corner_bottom"));

    // Clears the centre exactly: the tiles' 5 points are 10 pixels of the drawing, which leaves 40
    // by 20 of its 60 by 40. Eight pieces remain of nine.
    drawing.paste(Image(40, 20), 10, 10);
    EXPECT_THAT(namesOf(Tiles{5, 5}.cut("f", drawing)),
                ElementsAre("f_corner_left_top", "f_top", "f_corner_right_top", "f_left", "f_right",
                            "f_corner_left_bottom", "f_bottom", "f_corner_right_bottom"));
}

} // namespace
} // namespace vespry::baker
