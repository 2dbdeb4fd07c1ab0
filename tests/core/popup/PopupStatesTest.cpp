/*
 * Takes popups through opening and closing, mostly by calling update() with milliseconds by hand
 * and without the popup manager. The notes of SpyPopup are the evidence: a hook runs before the
 * state changes, so it shows 0 before opening, 1 while opening, 2 when opened and 3 while closing.
 * Other tests close or destroy a popup at awkward moments and check that hooks and callbacks don't
 * run twice.
 */
#include "PopupFixture.h"

namespace vespry {
namespace {

using namespace CNotificationTask;
using PopupStatesTest = PopupFixture;
using Hooks = std::vector<std::string>;

TEST_F(PopupStatesTest, HooksSeeTheOldStateAndTasksArriveOnlyWhileItIsOpen) {
    const auto popup = built();
    int callbacks = 0;
    popup->setCloseButtonCB(screen.lifetime(), [&] { ++callbacks; });
    screen.send(EXIT_GAME);
    EXPECT_FALSE(popup->visible());

    popup->open();
    screen.send(EXIT_GAME);
    // The opening takes 500 ms: 499 leaves it unfinished and 2 more complete it. The call that
    // completes it doesn't yet reach extendedUpdate(); the next one does.
    popup->update(499);
    EXPECT_EQ(popup->getState(), CPopup::STATE_OPENING);
    popup->update(2);
    EXPECT_EQ(popup->updates, 0);
    popup->update(1);
    EXPECT_EQ(popup->updates, 1);

    popup->onClose();
    screen.send(EXIT_GAME);
    popup->update(500);
    screen.send(EXIT_GAME);
    // The popup has already closed, so destroying it adds no hook and no second callback. Of the
    // four EXIT_GAME tasks it heard two, those sent while it was opening and while it was closing.
    popup->destroy();
    EXPECT_EQ(popup->hooks, (Hooks{"opening0", "opened1", "closing2", "closed3"}));
    EXPECT_EQ(popup->heard, 2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PopupStatesTest, SlidesStartBeyondTheirEdgeAndLeaveTheSameWay) {
    const Rect size = built()->bounds();
    // In the nearest-edge cases, {50, 50} is as close to the left as to the top, and the top wins.
    // {500, 160} is 68 from the right edge of the 568 wide stage and 160 from top and bottom, so
    // it goes right.
    const struct {
        CPopup::OpenEffect open;
        CPopup::CloseEffect close;
        Point home;
        // Lies a whole popup size beyond the edge, so that nothing shows wherever the popup has
        // its origin.
        Point away;
    } cases[] = {
        {CPopup::OPEN_EFFECT_SLIDE_FROM_BOTTOM, CPopup::CLOSE_EFFECT_SLIDE_TO_BOTTOM, {9, 8}, {9, 320 + size.height}},
        {CPopup::OPEN_EFFECT_SLIDE_FROM_TOP, CPopup::CLOSE_EFFECT_SLIDE_TO_TOP, {9, 8}, {9, -size.height}},
        {CPopup::OPEN_EFFECT_SLIDE_FROM_LEFT, CPopup::CLOSE_EFFECT_SLIDE_TO_LEFT, {9, 8}, {-size.width, 8}},
        {CPopup::OPEN_EFFECT_SLIDE_FROM_RIGHT, CPopup::CLOSE_EFFECT_SLIDE_TO_RIGHT, {9, 8}, {568 + size.width, 8}},
        {CPopup::OPEN_EFFECT_SLIDE_FROM_NEAREST_EDGE,
         CPopup::CLOSE_EFFECT_SLIDE_TO_NEAREST_EDGE,
         {50, 50},
         {50, -size.height}},
        {CPopup::OPEN_EFFECT_SLIDE_FROM_NEAREST_EDGE,
         CPopup::CLOSE_EFFECT_SLIDE_TO_NEAREST_EDGE,
         {500, 160},
         {568 + size.width, 160}},
    };
    for (const auto& [open, close, home, away] : cases) {
        SCOPED_TRACE(open);
        const auto popup = built();
        popup->setPosition(home.x, home.y);
        popup->setOpenEffect(open);
        popup->setCloseEffect(close);
        popup->open();
        EXPECT_LT((popup->position() - away).length(), 1e-6);
        popup->update(500);
        // Compared exactly, unlike the far end: a popup that came back slightly off would drift a
        // little with each opening.
        EXPECT_EQ(popup->position(), home);
        popup->onClose();
        popup->update(500);
        EXPECT_LT((popup->position() - away).length(), 1e-6);
    }
}

TEST_F(PopupStatesTest, ItComesBackWholeWhateverEffectClosedIt) {
    const auto popup = built();
    for (const auto close : {CPopup::CLOSE_EFFECT_NONE, CPopup::CLOSE_EFFECT_SCALE, CPopup::CLOSE_EFFECT_FADE}) {
        for (const auto open : {CPopup::OPEN_EFFECT_NONE, CPopup::OPEN_EFFECT_SCALE, CPopup::OPEN_EFFECT_FADE,
                                CPopup::OPEN_EFFECT_SLIDE_FROM_TOP}) {
            popup->setCloseEffect(close);
            // In the first round the popup has never been open, and it must end up closed and
            // invisible all the same.
            popup->onClose();
            // Without an effect the close is over within 5 ms, while the others take their full
            // 500.
            popup->update(close == CPopup::CLOSE_EFFECT_NONE ? 5 : 500);
            EXPECT_EQ(popup->getState(), CPopup::STATE_CLOSED);
            EXPECT_EQ(popup->alpha(), 0);

            popup->setOpenEffect(open);
            popup->open();
            popup->update(open == CPopup::OPEN_EFFECT_NONE ? 50 : 500);
            EXPECT_EQ(popup->getState(), CPopup::STATE_OPENED);
            // Each close is paired with each opening because a fade leaves the alpha and a scaling
            // the size changed, and an opening by another effect has to restore both.
            EXPECT_EQ(popup->alpha(), 1);
            EXPECT_EQ(popup->scaleX(), 1);
        }
    }
}

TEST_F(PopupStatesTest, ClosingWhileItOpensSkipsTheOpenState) {
    const auto popup = built();
    popup->open();
    popup->update(100);
    const double scale = popup->scaleX();
    popup->onClose();
    // Starts the closing without moving time on: the scale must go on from where the opening had
    // got to, with no jump.
    popup->update(0);
    EXPECT_EQ(popup->scaleX(), scale);
    popup->update(500);
    // There is no "opened" entry, and the closing hook sees 1, the state of a popup still opening.
    EXPECT_EQ(popup->hooks, (Hooks{"opening0", "closing1", "closed3"}));
}

TEST_F(PopupStatesTest, AHookMayCloseOrDestroyItsOwnPopup) {
    for (const std::string hook : {"opening", "opened", "closing", "closed"}) {
        for (const bool destroy : {false, true}) {
            SCOPED_TRACE(hook + (destroy ? " destroys" : " closes"));
            const auto popup = built();
            bool acted = false;
            popup->inHook = [&](const std::string& running) {
                // Acts once per round. Closing or destroying can run hooks again, and without the
                // guard the action could call itself through them.
                if (running == hook && !std::exchange(acted, true))
                    destroy ? popup->destroy() : popup->onClose();
            };
            popup->enqueue(screen);
            screen.wait(0.6);
            // Matches "closing" and "closed". These hooks need someone to close the popup first,
            // while the other two come with the opening.
            if (hook.starts_with("clos"))
                popup->onClose();
            screen.wait(0.6);
            EXPECT_TRUE(acted);
            EXPECT_FALSE(popup->isOpen());
            // The count is static, so a popup left over here would spoil the later rounds; the
            // test stops at once.
            ASSERT_EQ(CPopupMng::getPopupCnt(), 0);
        }
    }
}

TEST_F(PopupStatesTest, DestroyingAnOpenPopupCallsBackOnceUnlessItsOwnerHasGone) {
    int callbacks = 0;
    const auto popup = built();
    popup->setCloseButtonCB(screen.lifetime(), [&] {
        ++callbacks;
        // Runs while the popup is already being destroyed. The nested call must not bring the
        // callback round again, so the count stays at 1.
        popup->destroy();
    });
    screen.open(popup);
    popup->destroy();
    screen.send(EXIT_GAME);
    EXPECT_EQ(popup->getState(), CPopup::STATE_CLOSED);
    EXPECT_EQ(popup->heard, 0);

    const auto orphan = built();
    // The temporary Lifetime ends with this statement, so the callback has lost its owner before
    // the popup is destroyed and must not run.
    orphan->setCloseButtonCB(Lifetime(), [&] { ++callbacks; });
    screen.open(orphan);
    orphan->destroy();
    EXPECT_EQ(callbacks, 1);
}

} // namespace
} // namespace vespry
