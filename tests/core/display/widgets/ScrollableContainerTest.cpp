/*
 * Drags content about in a view of 200 by 200 and checks where the content and the two scroll bars
 * end up. The fixture updates the list on each step of the driver; fill() then supplies content,
 * pull() drags it and leaves the finger down, and the test itself releases. Positions are read
 * from the stage, where the view's corner is the origin, so a content offset equals its global
 * position.
 */
#include "WidgetTest.h"
#include "core/display/widgets/CScrollableContainer.h"
#include "engine/display/Quad.h"

namespace vespry {
namespace {

/// A view of 200 by 200 at the stage's corner.
class ScrollableContainerTest : public WidgetTest {
protected:
    ScrollableContainerTest() {
        driver.show(list->getGraphics());
        // The list is always told 16, however long the driver's step was. The connection is bound
        // to the list's lifetime because the callback uses the list.
        driver.stepped.connect(list->lifetime(), [this](double) { list->update(16); });
    }

    void fill(double width, double height) {
        content = create<Quad>(width, height);
        list->addContentElement(content);
    }
    Point offset() const { return content->localToGlobal({}); }
    DisplayObject& bar(const std::string& axis) const {
        return *list->getGraphics()->childByName("scroll_bar_" + axis);
    }

    /// Drags and holds until the content has stopped running ahead of the finger.
    void pull(Point by) {
        driver.press({100, 100});
        driver.moveTo(Point{100, 100} + by);
        driver.wait(0.6);
        // This last move covers no distance, so the finger is at rest when a test releases it.
        driver.moveTo(Point{100, 100} + by);
    }

    std::shared_ptr<CScrollableContainer> list = create<CScrollableContainer>(0, 0, 200, 200);
    std::shared_ptr<Quad> content;
};

TEST_F(ScrollableContainerTest, FollowsTheFingerOnlyWhereTheContentIsLargerAndKeepsNoMomentum) {
    fill(150, 400);
    pull({30, -100});
    EXPECT_EQ(offset(), (Point{0, -100}));
    // The content can scroll by 400 - 200 = 200 and stands at 100, so the bar of 50 is halfway
    // along its travel of 150, at 75.
    EXPECT_EQ(bar("vertical").bounds(), (Rect{193, 75, 5, 50}));
    EXPECT_EQ(bar("vertical").alpha(), 1);
    EXPECT_EQ(bar("horizontal").alpha(), 0);

    driver.release();
    driver.wait(0.25);
    EXPECT_EQ(bar("vertical").alpha(), 1);
    driver.wait(0.75);
    EXPECT_EQ(bar("vertical").alpha(), 0);
    EXPECT_EQ(offset(), (Point{0, -100}));
}

TEST_F(ScrollableContainerTest, GlidesBackFromBeyondEitherEdge) {
    // Valid offsets run from 200 - 250 = -50 to 0 on both axes, so this pull passes the limit on
    // each: -90 sideways and 40 downwards.
    fill(250, 250);
    pull({-90, 40});
    EXPECT_EQ(bar("vertical").y(), 0);
    // The bar ends short of the vertical one, whose left edge is at 193.
    EXPECT_NEAR(bar("horizontal").bounds().right(), 191, 1e-6);
    driver.release();
    driver.skip(CScrollableContainer::BOUNCE_EFFECT_TIME / 2);
    EXPECT_NEAR(offset().y, 4.5, 0.6);
    driver.wait(0.4);
    EXPECT_EQ(offset(), (Point{-50, 0}));
}

TEST_F(ScrollableContainerTest, ContentThatFitsStaysPutAndAnEmptyListHasNoBars) {
    fill(200, 200);
    pull({-50, -50});
    EXPECT_EQ(offset(), Point{});
    EXPECT_EQ(bar("vertical").alpha(), 0);
    driver.release();

    list->removeContentElement(content);
    EXPECT_EQ(bar("vertical").height(), 0);
    fill(100, 800);
    // Twice the content height of the first test gives half its bar: 25, not 50.
    EXPECT_EQ(bar("vertical").height(), 25);
    list->removeAllContentElements();
    // The test still holds the quad, so it can see that removing all elements disposed of it.
    EXPECT_TRUE(content->isDisposed());
}

} // namespace
} // namespace vespry
