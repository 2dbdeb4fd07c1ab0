/*
 * Taps and drags a two-state slider and checks its knob, its visible strip and what it reports.
 * The fixture starts it switched off with the knob's centre at 210; switched on, the centre is at
 * 290. Reports are collected in a list, so their order and number count as well as their values.
 * Waits of 0.2 seconds between gestures let the knob settle, since the next drag must start on it.
 */
#include "WidgetTest.h"
#include "core/display/layout/CLayoutArea.h"
#include "core/display/widgets/CSlider.h"
#include "engine/texture/Texture.h"

namespace vespry {
namespace {

using namespace CNotificationTask;

constexpr Color STRIP = 0x00FF00;

/// A track from x 200 to 300 with a knob of 20, which so runs from 210 to 290.
class SliderTest : public WidgetTest {
protected:
    SliderTest() {
        CLayoutArea track;
        track.width = 100;
        track.height = 20;
        slider = driver.show(create<CSlider>(PlainArt::texture(180, 20, STRIP), Texture::fromBitmap(Bitmap(100, 20)),
                                             PlainArt::texture(20, 4), false, track));
        slider->setX(200);
        slider->setMessageCenter(&center);
        slider->setTriggerSound("click");
        slider->setTrigger([this](bool status) { reported.push_back(status); });
        driver.step();
    }

    // Local x 10 is the centre of the knob, which is 20 wide.
    double knobX() const { return driver.get("knob")->localToGlobal({10, 0}).x; }

    /// The stretch of the stage in which the strip shows.
    std::pair<int, int> stripSpan() {
        const Bitmap shot = driver.screenshot();
        std::vector<int> columns;
        for (int x = 0; x < shot.width(); ++x) {
            // The knob must not hide this row: at rest it covers 200 to 220, yet the strip is
            // expected from 202.
            if (shot.pixel(x, 4).rgb() == STRIP)
                columns.push_back(x);
        }
        // The end is exclusive, so 298 means that column 297 is the last one. at() throws if no
        // strip was seen.
        return {columns.at(0), columns.back() + 1};
    }

    std::shared_ptr<CSlider> slider;
    std::vector<bool> reported;
};

TEST_F(SliderTest, ATapFlipsItButSetStatusIsSilent) {
    driver.tap("knob");
    driver.skip(0.08);
    EXPECT_NEAR(knobX(), 255, 6);
    driver.wait(0.1);
    EXPECT_EQ(knobX(), 290);

    slider->setStatus(false);
    driver.wait(0.2);
    EXPECT_EQ(knobX(), 210);
    // One report and one click, both from the tap: setStatus() moved the knob back without either.
    EXPECT_EQ(reported, std::vector{true});
    EXPECT_EQ(tasks.payloads(PLAY_SFX), (std::vector<Value>{ValueMap{{"soundName", "click"}}}));
}

TEST_F(SliderTest, ASlowDragTakesTheSideOfItsReleaseAndAFlickAlwaysFlips) {
    // The middle of the knob's way is 250, so a release at 249 means off and at 251 on. The slow
    // drag to 249 is reported although the state stays the same.
    driver.drag({210, 10}, {249, 10}, 0.5);
    driver.wait(0.2);
    driver.drag({210, 10}, {251, 10}, 0.5);
    driver.wait(0.2);
    // 280 is still on the right side, but 10 points in 0.1 seconds count as a flick and switch it
    // off.
    driver.drag({290, 10}, {280, 10}, 0.1);
    EXPECT_EQ(reported, (std::vector{false, true, false}));
}

TEST_F(SliderTest, TheStripStaysInsideItsTrackWhereverTheKnobGoes) {
    const std::pair window{202, 298};
    EXPECT_EQ(stripSpan(), window);
    driver.press({210, 10});
    driver.moveTo({270, 10});
    driver.moveTo({400, 10});
    // A finger at 400 is past the track's end at 300; the knob then stays at 270 and does not run
    // on to 290.
    EXPECT_EQ(knobX(), 270);
    EXPECT_EQ(stripSpan(), window);
    driver.release();
    driver.wait(0.2);
    EXPECT_EQ(stripSpan(), window);
}

} // namespace
} // namespace vespry
