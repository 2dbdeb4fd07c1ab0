/*
 * Lays out a reel frame from a small generated atlas and checks where the separators land and when
 * there are none.
 */
#include "slots/machine/SlotsLayoutComposer.h"

#include "core/display/layout/CLayoutAreaFactorySWF.h"
#include "core/display/layout/LayoutMovie.h"
#include "core/resources/CResourceMng.h"
#include "support/Driver.h"
#include "support/game/ResourceFolder.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

TEST(SlotsLayoutComposer, SeparatorsStandBetweenTheColumnsUnderTheFrame) {
    Driver driver;
    ResourceFolder folder;
    folder.serve(folder.group("art", folder.addAtlas({{"frame", 4, 4}, {"frame_bare", 4, 4}, {"frame_stick", 2, 10}})));
    loadGroups(driver, {"art"});
    const auto movie = LayoutMovie::parse("Reels", R"(<layout>
        <area name="area_bg" box="10 10 320 200"/><area name="area_body" box="20 20 300 180"/></layout>)");
    SlotsLayoutComposer composer(std::make_unique<CLayoutAreaFactorySWF>(movie), CResourceMng::getInstance(), "art");
    const auto frame = [&](int columns, const std::string& skin, bool sticks) {
        return composer.getTiledGameArea("area_bg", "area_body", columns, "frame", skin, "art", sticks);
    };

    const auto reels = frame(5, "", true);
    ASSERT_EQ(reels->numChildren(), 9);
    // Five columns leave four gaps, each with two separators of half the 200 height; the frame is
    // the ninth child, on top. The body starts 10 inside the background and its columns are 300 /
    // 5 = 60 wide, so the last gap is at 10 + 240 = 250 and the first at 70, less 1 to centre a
    // stick 2 wide.
    EXPECT_EQ(reels->childAt(0)->bounds(), (Rect{249, 100, 2, 100}));
    EXPECT_EQ(reels->childAt(7)->bounds(), (Rect{69, 0, 2, 100}));
    for (const auto& plain : {frame(1, "", true), frame(5, "", false), frame(5, "_bare", true)})
        EXPECT_EQ(plain->numChildren(), 1);
}

} // namespace
} // namespace vespry
