/*
 * Drives a popup with three tabs through taps, tasks and waits, and checks where its pages stand,
 * which headers take touches and which tasks reach the pages. The fixture puts a counting page
 * into each tab, opens the popup on the first one and keeps that page's x on the stage as the home
 * of an active page. The tests compare page positions with this value, in the middle of a slide
 * and after it.
 */
#include "PopupFixture.h"
#include "core/notification/SubNotifyReceiver.h"
#include "core/popup/CTabbedPopup.h"

namespace vespry {
namespace {

using namespace CNotificationTask;

/// Counts one task of its own, and everything else that it is told.
class Page : public Sprite, public SubNotifyReceiver {
public:
    Page(std::string name, Task task) {
        setName(std::move(name));
        addChild(create<Quad>(200, 100));
        // Bound to one task, so `own` leaves out the others, while `told` in notify() counts
        // whatever arrives.
        on(task, [this] { ++own; });
    }
    std::string getName() const override { return name(); }
    void notify(Task task, CNotificationData* data) override {
        ++told;
        SubNotifyReceiver::notify(task, data);
    }

    int own = 0;
    int told = 0;
};

class TabbedPopupTest : public PopupFixture {
protected:
    TabbedPopupTest() {
        for (const Task task : {EXIT_GAME, KEY_DOWN, HIDE_CANVAS}) {
            const int index = static_cast<int>(pages.size());
            pages.push_back(create<Page>("page_" + std::to_string(index), task));
            // Labels of 4, 5 and 6 letters give headers of different widths, which the comparison
            // of the first two relies on.
            popup->addTab(std::string(4 + index, 'M'));
            popup->addContentElementInto(index, pages.back());
        }
        popup->finishBuild();
        popup->setActiveTab(0);
        screen.open(popup);
        home = pageX(0);
    }

    double pageX(int index) const { return pages[index]->localToGlobal({}).x; }

    std::shared_ptr<CTabbedPopup> popup = create<CTabbedPopup>("tabs");
    std::vector<std::shared_ptr<Page>> pages;
    double home = 0;
};

TEST_F(TabbedPopupTest, HeadersStandSideBySideOverTheBodyAndOnlyInactiveOnesTakeTouches) {
    const Rect left = screen.get("tab_0")->boundsIn(nullptr);
    const Rect middle = screen.get("tab_1")->boundsIn(nullptr);
    EXPECT_GE(left.x, screen.onStage({}).x);
    EXPECT_NEAR(middle.x, left.right() + 5, 1e-6);
    EXPECT_GT(middle.width, left.width);
    EXPECT_FALSE(screen.canTap("tab_0"));
    EXPECT_TRUE(screen.canTap("tab_1"));
    EXPECT_THROW(popup->setActiveTab(3), std::out_of_range);
    EXPECT_EQ(popup->getActiveTab(), 0);
}

TEST_F(TabbedPopupTest, ATapSlidesThePagesAndLocksTheHeadersMeanwhile) {
    screen.tap("tab_1");
    screen.wait(0.12);
    EXPECT_LT(pageX(0), home);
    EXPECT_GT(pageX(1), home);
    // The slide is still running here, so this tap must change nothing: tab 1 stays the active
    // one.
    screen.tap("tab_2");
    EXPECT_EQ(popup->getActiveTab(), 1);

    screen.wait(0.2);
    EXPECT_FALSE(screen.isShown("page_0"));
    EXPECT_EQ(pageX(1), home);
    screen.tap("tab_0");
    screen.wait(0.12);
    // Back to a lower tab, the pages move the other way: page 0 comes in from the left.
    EXPECT_LT(pageX(0), home);
    EXPECT_GT(pageX(1), home);
}

TEST_F(TabbedPopupTest, SwitchingInTheMiddleOfASlideLeavesEveryPageAtHome) {
    // Each wait is shorter than a slide, so the next switch meets one under way. The task is used
    // because tapped headers are locked meanwhile.
    for (const int tab : {1, 2, 0}) {
        screen.send(POPUP_TAB_SET_ACTIVE, {{"tab", tab}});
        screen.wait(0.1);
    }
    screen.wait(0.3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(pageX(index), home);
        EXPECT_EQ(screen.isShown(pages[index]->name()), index == 0);
    }
    EXPECT_TRUE(screen.canTap("tab_2"));
}

TEST_F(TabbedPopupTest, EveryPageHearsAllThePopupsTasksAndSendsThroughIt) {
    screen.send(KEY_DOWN);
    screen.send(SHOW_CANVAS);
    EXPECT_EQ(pages[1]->own, 1);
    // Page 0 registered neither task, yet is told one of the two: KEY_DOWN, which page 1 asked
    // for. No page asked for SHOW_CANVAS.
    EXPECT_EQ(pages[0]->told, 1);

    pages[0]->send(POPUP_TAB_SET_ACTIVE, {{"tab", 2}});
    EXPECT_EQ(popup->getActiveTab(), 2);

    popup->destroy();
    screen.send(KEY_DOWN);
    screen.wait(0.3);
    EXPECT_EQ(pages[1]->own, 1);
}

} // namespace
} // namespace vespry
