/*
 * Places a lone item on a test screen and checks what a player would see of it: its result and its
 * selection. The first test takes one item twice through show, showResult and hideResult, then
 * gives it the zero that brings up the stopper. The second switches a program-wide flag to compare
 * the two ways of selecting.
 */
#include "slots/minigames/parallax/MGParallaxItem.h"

#include "core/config/Config.h"
#include "engine/display/FrameClip.h"
#include "support/PlainArt.h"
#include "support/game/ScreenDriver.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

/// A picture of 100 by 120, mirrored and at half its size.
std::shared_ptr<MGParallaxItem> placeParallaxItem(ScreenDriver& screen, TexturePtr over) {
    CLayoutArea area;
    area.x = area.y = 100;
    area.width = 50;
    area.height = 60;
    area.scaleX = area.scaleY = 0.5;
    // Mirrored, the 50 wide picture reaches left from x = 100 to 50, hence the middle of 75
    // expected below.
    area.flipH = true;
    const TexturePtr picture = PlainArt::texture(100, 120);
    return screen.place(create<MGParallaxItem>(area, area, picture, over, std::vector(24, picture)));
}

TEST(MGParallaxItem, ShowsItsResultUprightAndCentredWhateverItsOwnScale) {
    ScreenDriver screen;
    const auto item = placeParallaxItem(screen, nullptr);
    for (const auto& [picked, size] : {std::pair(true, 1.0), std::pair(false, 0.4)}) {
        item->show();
        EXPECT_TRUE(item->isReady());
        item->showResult(12500, picked);
        EXPECT_FALSE(item->isReady() || item->isResultReady());
        screen.wait(0.6);
        const auto prize = screen.get("text_prize");
        EXPECT_EQ(screen.text("text_prize"), "12,500");
        // The product is the prize's scale in the item's parent. Being positive, it also shows
        // that the item's mirroring is undone.
        EXPECT_NEAR(prize->scaleX() * item->scaleX(), size, 1e-9);
        const Point middle = prize->boundsIn(item->parent()).center();
        EXPECT_NEAR(middle.x, 75, 1e-9);
        EXPECT_NEAR(middle.y, 140, 1e-9);

        item->hideResult();
        screen.wait(0.3);
        EXPECT_FALSE(screen.isShown("text_prize"));
        EXPECT_TRUE(item->isResultReady());
    }

    item->show();
    item->showResult(0);
    screen.wait(0.6);
    EXPECT_TRUE(item->isResultReady());
    EXPECT_GT(screen.get<FrameClip>("stopper")->currentFrame(), 0);
    EXPECT_FALSE(screen.isShown("text_prize"));
}

TEST(MGParallaxItem, GrowsAndLightsUpWhenSelectedButOnlyLightsUpInABrowser) {
    ScreenDriver screen;
    const auto item = placeParallaxItem(screen, PlainArt::texture(20, 20));
    for (const bool browser : {true, false}) {
        // With true first, the loop leaves the shared flag at false.
        Config::BROWSER = browser;
        item->select();
        screen.wait(0.3);
        EXPECT_EQ(screen.get("picture")->scaleX(), browser ? 1 : 1.1);
        // Half of 100 by 120, so the smaller glow sits centred on the picture.
        EXPECT_EQ(screen.get("picture_over")->bounds().center(), (Point{50, 60}));
        item->unSelect();
        screen.wait(0.3);
        EXPECT_EQ(screen.get("picture")->scaleX(), 1);
        EXPECT_FALSE(screen.isShown("picture_over"));
    }
}

} // namespace
} // namespace vespry
