/*
 * Checks how the popup manager queues, stacks and removes popups, and how it handles the lock that
 * dims the screen behind them. Two popups are enqueued, plain or stacking and with or without a
 * delay; the screen driver then moves time on, and the tests look at which are open. The number of
 * POPUP_CLOSED tasks shows how many showings have really ended.
 */
#include "PopupFixture.h"
#include "core/popup/CTabbedPopup.h"
#include "engine/animation/AnimationClock.h"

namespace vespry {
namespace {

using namespace CNotificationTask;

class PopupMngTest : public PopupFixture {
protected:
    void closeFully(CPopup& popup) {
        popup.onClose();
        // A popup is off the screen once it has no parent. ASSERT_TRUE leaves just this helper, so
        // the calling test goes on after a failure.
        ASSERT_TRUE(screen.waitUntil([&] { return !popup.parent(); }));
    }

    // Built while the test object is made, which works because `screen` belongs to the base class
    // and already exists.
    std::shared_ptr<SpyPopup> first = built(CPopup::LAYOUT_MEDIUM);
    std::shared_ptr<SpyPopup> second = built();
};

TEST_F(PopupMngTest, PlainPopupsOpenOneAtATimeInTheirOrderEvenBehindADelay) {
    // The delay is in milliseconds. At 0.45 s it still runs, and the second popup waits behind it
    // though it has no delay of its own.
    first->enqueue(screen, false, 500);
    second->enqueue(screen);
    screen.wait(0.45);
    EXPECT_FALSE(screen.popupMng().isPopupOpen());
    EXPECT_TRUE(screen.popupMng().isPopupEnqueued<SpyPopup>());
    EXPECT_FALSE(screen.popupMng().isPopupEnqueued<CTabbedPopup>());

    screen.wait(1);
    EXPECT_TRUE(first->isOpen());
    closeFully(*first);
    EXPECT_FALSE(second->isOpen());
    EXPECT_EQ(screen.tasks().count(POPUP_CLOSED), 1);
    // The next popup opens with the next step, not in the one in which its predecessor went away.
    screen.step();
    EXPECT_TRUE(second->isOpen());
    screen.wait(0.3);
    EXPECT_EQ(screen.get("popup_screen_lock")->alpha(), 0.45) << "the fade-out must not take the new lock away";
}

TEST_F(PopupMngTest, AStackedPopupCoversBlocksAndHaltsTheOneBeneath) {
    const auto beneath = screen.place(plainButton("btn_game"));
    beneath->setX(-44);
    first->enqueue(screen);
    screen.step();
    second->enqueue(screen, true);
    // At 0.4 s the first popup is still in its opening of 500 ms, and a stacking one waits until
    // that is done.
    screen.wait(0.4);
    EXPECT_FALSE(second->isOpen());
    screen.wait(0.8);
    EXPECT_EQ(CPopupMng::getPopupCnt(), 2);

    const int updates = first->updates;
    // The popup beneath still exists but must neither react to this tap nor receive updates; both
    // counts are compared before and after.
    screen.tap(*first->getCloseButton());
    EXPECT_EQ(first->getState(), CPopup::STATE_OPENED);
    EXPECT_EQ(first->updates, updates);
    screen.tap(*second->getCloseButton());
    screen.wait(0.6);
    EXPECT_EQ(CPopupMng::getPopupCnt(), 1);
    EXPECT_GT(first->updates, updates);
    // One popup is left, so its lock must still cover the game button.
    EXPECT_FALSE(screen.canTap("btn_game"));

    screen.tap(*first->getCloseButton());
    screen.wait(0.7);
    EXPECT_EQ(screen.tasks().count(POPUP_CLOSED), 2);
    EXPECT_TRUE(screen.canTap("btn_game"));
}

TEST_F(PopupMngTest, AWaitingStackingEntryBlocksTheOthersAndSurvivesTheirRemoval) {
    first->enqueue(screen);
    second->enqueue(screen, true, 300);
    // 0.1 s of the delay is left. Until then the stacking entry holds back the plain popup as
    // well, so nothing is open.
    screen.wait(0.2);
    EXPECT_EQ(CPopupMng::getPopupCnt(), 0);
    screen.send(POPUP_REMOVE_ENQUEUED);
    screen.wait(1);
    EXPECT_TRUE(second->isOpen());
    EXPECT_FALSE(screen.popupMng().isPopupEnqueued());
}

TEST_F(PopupMngTest, APopupEnqueuedTwiceOpensTwice) {
    first->enqueue(screen);
    first->enqueue(screen);
    screen.step();
    screen.popupMng().closePopup<SpyPopup>();
    // Leaves time for two effects of 500 ms each: the close that ends the first showing and the
    // opening for the second entry.
    screen.wait(1.2);
    EXPECT_EQ(screen.tasks().count(POPUP_CLOSED), 1);
    EXPECT_EQ(first->getState(), CPopup::STATE_OPENED);
}

TEST_F(PopupMngTest, DestroyedAndMissingPopupsAreDroppedFromTheQueues) {
    const auto stacking = built();
    screen.send(ENQUEUE_POPUP);
    stacking->enqueue(screen, true, 5000);
    first->enqueue(screen);
    second->enqueue(screen);
    // Alive, this entry would block the plain ones for 5 s. Once it and `first` are destroyed, a
    // single step is enough to reach `second`.
    stacking->destroy();
    first->destroy();
    screen.step();
    EXPECT_TRUE(second->isOpen());
    EXPECT_TRUE(first->hooks.empty());
    EXPECT_EQ(screen.tasks().count(POPUP_CLOSED), 0);
}

TEST_F(PopupMngTest, PopupsOpenDuringAPauseAndOneWithoutEffectDimsAtOnce) {
    screen.engine().clock().setPaused(true);
    first->setOpenEffect(CPopup::OPEN_EFFECT_NONE);
    screen.open(first);
    screen.open(second, true);
    const auto lock = screen.get("popup_screen_lock");
    EXPECT_EQ(lock->alpha(), 0.45);
    EXPECT_EQ(lock->boundsIn(nullptr), (Rect{0, 0, 568, 320}));

    screen.stage().setStageSize(600, 320);
    // The lock moves against the offset and takes the new stage size: with offsetX 60 it starts at
    // -60 and is 600 wide.
    screen.send(RESIZE, {{"offsetX", 60}, {"offsetY", 0}});
    EXPECT_EQ(lock->bounds(), (Rect{-60, 0, 600, 320}));
}

} // namespace
} // namespace vespry
