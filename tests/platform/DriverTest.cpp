/*
 * Drives a small stage through the Driver and checks what taps, drags, text lookups, waits and
 * screenshots see. Tiles built by the fixture note their path and the stage position of a release,
 * so a test acts through the driver and then compares the notes. The stage measures 200 by 100
 * points in a window of 400 by 200 pixels, so one point covers two pixels. The last two tests
 * build drivers of their own, to check what a driver leaves behind and what a new one starts with.
 */
#include "support/Driver.h"
#include "support/WindowEdges.h"

#include "base/Singleton.h"
#include "engine/display/ClippedSprite.h"
#include "engine/display/Quad.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"
#include "platform/files/Files.h"
#include "platform/gpu/Bitmap.h"
#include "support/PlainArt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    DriverTest() { driver.stage().setStageSize(200, 100); }

    /// A named sprite around a square that notes its path when it is pressed.
    std::shared_ptr<Sprite> addTile(Sprite& parent, const std::string& name, Point position) {
        const auto tile = parent.addChild(create<Sprite>());
        tile->setName(name);
        tile->setPosition(position);
        // The path is put together now, not at the press, so the parent needs its name before
        // tiles are added to it. A tile directly on the stage gets a path such as "/below".
        tile->addChild(create<Quad>(40, 40, 0xff0000))
            ->touched.connect(driver.lifetime(), [this, path = parent.name() + "/" + name](TouchEvent& event) {
                if (const Touch* touch = event.touch(TouchPhase::Ended))
                    releases.emplace_back(path, touch->position);
            });
        return tile;
    }

    Driver driver{{.width = 400, .height = 200}};
    std::vector<std::pair<std::string, Point>> releases;
};

TEST_F(DriverTest, TapsAndDragsElementsByPathOnAScaledStage) {
    addTile(*addTile(driver.stage(), "left", {0, 0}), "ok", {0, 50});
    addTile(*addTile(driver.stage(), "right", {100, 0}), "ok", {0, 50});
    // Two elements match the bare name, and the one under "right" gets the tap: 100 + 20 across
    // and 50 + 20 down make {120, 70}.
    driver.tap("ok");
    // Starts at the tile's middle, {20, 70}, and lets go at {50, 60}: the offset counts in stage
    // points, not pixels.
    driver.drag("left/ok", {30, -10});
    EXPECT_THAT(releases, testing::ElementsAre(testing::Pair("right/ok", Point{120, 70}),
                                               testing::Pair("left/ok", Point{50, 60})));
}

TEST_F(DriverTest, AimsPastAPartialCoverButNotThroughAFullOne) {
    addTile(driver.stage(), "below", {0, 0});
    const auto cover = addTile(driver.stage(), "cover", {10, 10});
    // The cover spans 10 to 50 both ways and hides the middle of "below" at {20, 20}, so the press
    // has to land in the strip left free along the top or left edge.
    driver.tap("below");
    cover->setPosition(0, 0);
    EXPECT_FALSE(driver.canTap("below"));
    // Unlike canTap, tap does not judge: it presses all the same, and the cover gets the touch.
    driver.tap("below");
    EXPECT_THAT(releases, testing::ElementsAre(testing::Key("/below"), testing::Key("/cover")));
}

TEST_F(DriverTest, SeesOnlyWhatIsShownAndSaysWhatThatIs) {
    addTile(driver.stage(), "hud", {0, 0});
    const auto popup = addTile(driver.stage(), "popup", {0, 0});
    popup->addChild(create<TextField>(100, 20, "You win"));
    popup->setVisible(false);
    EXPECT_FALSE(driver.showsText("win"));
    EXPECT_THAT([&] { driver.waitFor("popup", 1); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("are: hud")));

    // Runs on the game's timers, so waitFor has to let frames pass before the popup can appear.
    driver.runtime().timers().after(driver.lifetime(), 500, [&] { popup->setVisible(true); });
    driver.waitFor("popup");
    EXPECT_EQ(driver.text("popup"), "You win");
}

TEST_F(DriverTest, AScreenshotShowsTheStageInWindowPixels) {
    addTile(driver.stage(), "tile", {100, 50});
    const Bitmap shot = driver.screenshot();
    // The tile's corner at {100, 50} lies at pixel {200, 100}. One pixel inside is red, two pixels
    // outside is still black.
    EXPECT_EQ(shot.pixel(201, 101).rgb(), 0xff0000U);
    EXPECT_EQ(shot.pixel(198, 98).rgb(), 0U);
}

TEST_F(DriverTest, TheWindowsEdgesCutWhatCanBeTouchedOrReadButNotAScrollingStripOrAClippedPart) {
    Sprite& stage = driver.stage();
    driver.engine().fonts().add(PlainArt::blockFont("Block", 10));
    addTile(stage, "past_left", {-10, 0});
    addTile(stage, "hidden", {-10, 50})->setVisible(false);
    // By what they draw: 25 and 20 points wide in the middle of their boxes.
    stage.addChild(create<TextField>(60, 20, "Hello", "Block", 10))->setPosition(170, 0);
    // The text spans 170 to 190 and fits, although its box runs on to 210. "Hello" is centred on
    // 200 and spans 187.5 to 212.5, so it is cut.
    stage.addChild(create<TextField>(60, 20, "Fits", "Block", 10))->setPosition(150, 20);
    // Reaches from 190 to 210, but takes no touches and holds no text, so it is reported when the
    // caller names it and left out otherwise.
    const auto pot = stage.addChild(create<Quad>(20, 20));
    pot->setName("pot");
    pot->setPosition(190, 80);

    const auto strip = stage.addChild(create<Sprite>());
    // Covers -100 to 300, past both side edges. Neither the strip nor its card, at -40 to 0,
    // counts as cut.
    strip->setPosition(-100, 40);
    strip->addChild(create<Quad>(400, 40));
    strip->touched.connect(driver.lifetime(), [](TouchEvent&) {});
    addTile(*strip, "card", {60, 0});
    const auto window = stage.addChild(create<ClippedSprite>());
    window->setPosition(150, 0);
    // Ends the view at 200 on the stage. The reel would reach from 180 to 220, but its own
    // container cuts it before the window does.
    window->setClipRect(Rect{0, 0, 50, 100});
    addTile(*window, "reel", {30, 0});

    EXPECT_THAT(WindowEdges::cut(driver, {"pot"}),
                testing::UnorderedElementsAre(HasSubstr("past_left"), HasSubstr("\"Hello\""), HasSubstr("pot")));
    EXPECT_THAT(WindowEdges::cut(driver), testing::SizeIs(2));
}

TEST(DriverFailureTest, AFailingTestLeavesTheLastScreen) {
    const std::filesystem::path shot = Files::programDirectory().parent_path() / "shots" /
                                       "failed-DriverFailureTest.AFailingTestLeavesTheLastScreen.png";
    // A picture left by an earlier run would satisfy the check below.
    std::filesystem::remove(shot);
    try {
        // Has to live inside the try block, so that the exception destroys it while the stack
        // unwinds.
        Driver driver;
        driver.show(create<Quad>(10, 10, 0x00ff00));
        throw std::runtime_error("the element never came");
    } catch (const std::runtime_error&) {
    }
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(Bitmap::decode(Files::read(shot), shot.string()).pixel(5, 5).rgb(), 0x00ff00U);
}

// Counts starts within one driver's life; a count of 2 would mean that the singleton outlived its
// driver.
struct Tally : Singleton<Tally> {
    int starts = 0;
};

TEST(DriverRestartTest, ASecondStartRepeatsTheRunAndKeepsOnlyTheFiles) {
    const TempDirectory saves;
    std::vector<double> draws;
    for (const auto* expected : {"", "token"}) {
        // Both rounds share the seed and the data directory: the account carries over, while the
        // tally and the random numbers begin anew.
        Driver driver({.seed = 7, .settings = {.dataDir = saves.path()}});
        EXPECT_EQ(++Tally::getInstance().starts, 1);
        EXPECT_EQ(driver.runtime().keyStore().get("account").value_or(""), expected);
        driver.runtime().keyStore().set("account", "token");
        draws.push_back(driver.runtime().random().next());
    }
    EXPECT_EQ(draws[0], draws[1]);
}

} // namespace
} // namespace vespry
