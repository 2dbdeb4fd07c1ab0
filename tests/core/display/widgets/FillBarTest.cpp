/*
 * Judges a fill bar by the pixels its fill covers in a screenshot as well as by the value it
 * reports. Each test gets a new, empty bar 200 points wide on the stage of WidgetTest. A change is
 * animated unless set() is passed false, so tests of running changes move the driver's time on
 * before they count.
 */
#include "WidgetTest.h"
#include "core/display/widgets/CFillBar.h"
#include "engine/display/Quad.h"

namespace vespry {
namespace {

using namespace CNotificationTask;

constexpr Color FILL = 0x00FF00;

class FillBarTest : public WidgetTest {
protected:
    static std::shared_ptr<Sprite> strip(Color color) {
        auto sprite = create<Sprite>();
        sprite->addChild(create<Quad>(200, 10, color));
        return sprite;
    }

    int filledPixels() {
        // Row 5 runs through the middle of the strip, which is 10 points high.
        const Bitmap shot = driver.screenshot();
        int count = 0;
        for (int x = 0; x < shot.width(); ++x)
            count += shot.pixel(x, 5).rgb() == FILL;
        return count;
    }

    std::shared_ptr<CFillBar> bar = driver.show(create<CFillBar>(strip(0xFF0000), strip(FILL), 1));
};

TEST_F(FillBarTest, RevealsItsShareOfTheFill) {
    EXPECT_EQ(filledPixels(), 0);
    // -5 is ignored and leaves 25, 150 is cut to 100, and 0 still shows 2 pixels, one percent of
    // 200, though a new bar shows none.
    const struct {
        double percent;
        double accepted;
        int pixels;
    } steps[] = {{25, 25, 50}, {-5, 25, 50}, {150, 100, 200}, {0, 0, 2}};
    for (const auto& [percent, accepted, pixels] : steps) {
        bar->set(percent, false);
        EXPECT_EQ(bar->get(), accepted);
        EXPECT_EQ(filledPixels(), pixels) << percent;
    }
}

TEST_F(FillBarTest, AResizedBarIsHalfFullAtHalfway) {
    for (const int width : {100, 400}) {
        bar->set(0, false);
        bar->setWidth(width);
        bar->set(50, false);
        EXPECT_EQ(filledPixels(), width / 2);
    }
}

TEST_F(FillBarTest, SettingTheWidthNowShownStopsARunningChange) {
    bar->set(10, false);
    bar->set(90);
    bar->set(10);
    // Outlasts the change of one second: were it still running, 180 pixels would be filled.
    driver.wait(1.5);
    EXPECT_EQ(filledPixels(), 20);
}

TEST_F(FillBarTest, ItsSoundPlaysWhileTheFillMoves) {
    bar->setSound("fill", "sounds");
    bar->setMessageCenter(&center);
    bar->set(100);
    // Repeating the target must not start the sound a second time.
    bar->set(100);
    driver.skip(0.5);
    // Halfway through, the ease-out has covered 1 - 0.5^3 = 0.875 of the way.
    EXPECT_EQ(filledPixels(), 175);
    EXPECT_EQ(tasks.orderOf({PLAY_SFX, STOP_SFX}), TaskList{PLAY_SFX});
    EXPECT_TRUE(tasks.last(PLAY_SFX)["loop"].truthy());

    bar->forceAnimationEnd();
    driver.wait(1);
    EXPECT_EQ(filledPixels(), 200);
    EXPECT_EQ(tasks.orderOf({PLAY_SFX, STOP_SFX}), (TaskList{PLAY_SFX, STOP_SFX}));
}

} // namespace
} // namespace vespry
