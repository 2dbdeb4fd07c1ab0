/*
 * Checks where a popup puts its content, frame, footer and buttons, and when its buttons react.
 * Most tests build a popup, read its protected parts through SpyPopup and compare rectangles
 * without opening it. The last one opens a popup on the driven screen and follows presses through
 * the callback count and the log of sent tasks.
 */
#include "PopupFixture.h"

namespace vespry {
namespace {

using namespace CNotificationTask;
using PopupLayoutTest = PopupFixture;

TEST_F(PopupLayoutTest, ContentIsCentredInTheBodyAsAskedAndClippedToIt) {
    for (const auto mode : {CPopup::AUTO_CENTER_NONE, CPopup::AUTO_CENTER_HORIZONTAL, CPopup::AUTO_CENTER_VERTICAL,
                            CPopup::AUTO_CENTER_BOTH}) {
        const auto popup = create<SpyPopup>(CPopup::LAYOUT_MEDIUM, mode);
        const auto content = create<Quad>(40, 20);
        content->setPosition(7, 9);
        popup->addContentElement(content);
        popup->finishBuild();
        popup->update(0);

        const Rect body = popup->mElementBody.rectangle();
        const Rect placed = content->boundsIn(popup);
        // The modes are bit flags, so AUTO_CENTER_BOTH passes both tests. On a centred axis half
        // of the 40 by 20 quad is taken off the middle of the body; on the other the quad keeps
        // its own 7 or 9 from the body's corner.
        EXPECT_EQ(placed.x, mode & CPopup::AUTO_CENTER_HORIZONTAL ? body.center().x - 20 : body.x + 7);
        EXPECT_EQ(placed.y, mode & CPopup::AUTO_CENTER_VERTICAL ? body.center().y - 10 : body.y + 9);
        // The clip rectangle is in the container's own coordinates and has to be moved into those
        // of the popup before it can equal the body.
        EXPECT_EQ(popup->mDataContainer->transform().apply(popup->mDataContainer->clipRect().value()), body);
    }
}

TEST_F(PopupLayoutTest, AnUnknownLayoutShrinksToItsContentButNeverOutgrowsTheBasicFrame) {
    const auto basic = create<SpyPopup>(CPopup::LAYOUT_BASIC);
    const auto popup = create<SpyPopup>("no such layout");
    const auto large = create<Quad>(2000, 2000);
    popup->addContentElement(create<Quad>(250, 40));
    popup->addContentElement(large);
    // The quad of 2000 by 2000 asks for more than the basic frame offers, so the frame stops at
    // the basic size.
    EXPECT_EQ(popup->getBGWidth(), basic->getBGWidth());
    EXPECT_EQ(popup->getBGHeight(), basic->getBGHeight());

    popup->removeContentElement(large);
    EXPECT_EQ(popup->getBodyWidth(), 250);
    EXPECT_EQ(popup->getBodyHeight(), 40);
    // Only the body differs between the two frames. The total height shrinks by what the body
    // loses, and the footer moves up by the same amount.
    EXPECT_EQ(popup->getBGHeight(), basic->getBGHeight() - basic->getBodyHeight() + 40);
    EXPECT_EQ(popup->mElementFooter->y, basic->mElementFooter->y - basic->getBodyHeight() + 40);

    popup->finishBuild();
    screen.open(popup);
    EXPECT_EQ(screen.text("area_header"), "basic_popup") << "a title that was never set";
}

TEST_F(PopupLayoutTest, AFullScreenPopupCoversEveryStageAndKeepsItsBackButtonInReach) {
    // These widths and heights are all even, so the integer halves used below are exact.
    for (const auto& [width, height] : {std::pair{480, 320}, {480, 360}, {568, 320}, {746, 320}}) {
        screen.stage().setStageSize(width, height);
        const auto popup = built(CPopup::LAYOUT_FULLSCREEN);
        popup->setPosition(width / 2, height / 2);
        EXPECT_EQ(popup->mBackground->parent(), nullptr);
        const Rect covered = popup->mBackgroundGradient->boundsIn(nullptr);
        // The gradient reaches 7 beyond the stage at the left and at the bottom, whatever the
        // stage size.
        EXPECT_NEAR(covered.x, -7, 1e-6);
        EXPECT_NEAR(covered.bottom(), height + 7, 1e-6);
        EXPECT_EQ(popup->transform().apply(popup->mElementBody.rectangle()).center().x, width / 2);
        EXPECT_GE(popup->getCloseButton()->boundsIn(nullptr).x, 0);
        EXPECT_GE(popup->getCloseButton()->boundsIn(nullptr).y, 0);
    }
}

TEST_F(PopupLayoutTest, FooterButtonsSpreadEvenlyAndKeepTheirIndices) {
    const auto popup = built();
    const Rect footer = popup->mElementFooter->rectangle();
    const auto first = plainButton();
    const auto second = plainButton();
    // -1 means that nothing was added: here for a null button, below for an index already taken.
    // An index may leave a gap, as 4 does after 1.
    EXPECT_EQ(popup->addButton(nullptr, "", nullptr), -1);
    EXPECT_EQ(popup->addButton(first, "A", nullptr), 1);
    EXPECT_EQ(popup->addButtonAtIndex(1, second, "B", nullptr), -1);
    EXPECT_EQ(popup->addButtonAtIndex(4, second, "B", nullptr), 4);
    // Two buttons of 100 leave the footer width minus 200 for three equal gaps. The second button
    // starts after one button and two gaps; in a footer 500 wide the gaps would be 100 and it
    // would start at 300.
    const double gap = (footer.width - 200) / 3;
    EXPECT_NEAR(first->x(), footer.x + gap, 1e-9);
    EXPECT_NEAR(second->x(), footer.x + 100 + 2 * gap, 1e-9);

    // Returns the index that the button had. The button is disposed of and the one left over moves
    // to the middle, still under index 4.
    EXPECT_EQ(popup->removeButton(first), 1);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(popup->hasButton(first));
    EXPECT_EQ(second->bounds().center(), footer.center());
    popup->setButtonLabel(4, "C");
    // Nobody holds index 1 any more and 99 was never given out; both calls must pass without
    // effect.
    popup->setButtonLabel(1, "nobody");
    popup->setButtonEnabled(99, false);
    EXPECT_EQ(second->text(), "C");
    // Index 1 is vacant but isn't handed out again; the button gets 5, the one after the highest
    // in use.
    EXPECT_EQ(popup->addButtonAtIndex(1, plainButton(), "D", nullptr), 5);
}

TEST_F(PopupLayoutTest, ButtonsActOnlyWhileThePopupIsFullyOpen) {
    const auto popup = built();
    int presses = 0;
    const auto count = [&] { ++presses; };
    const int index = popup->addButton(plainButton(), "OK", count, "own");
    popup->setButtonsSound("click");
    popup->setOpenEffect(CPopup::OPEN_EFFECT_FADE);
    popup->setCloseEffect(CPopup::CLOSE_EFFECT_FADE);
    popup->enqueue(screen);
    // Still within the fade of 500 ms, so the tap must not count. The wait of 0.4 s further on
    // takes the total to 0.6 s and past it.
    screen.wait(0.2);
    screen.tap("btn_ok");
    EXPECT_EQ(presses, 0);

    screen.wait(0.4);
    screen.tap("btn_ok");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(screen.tasks().last(PLAY_SFX)["soundName"].toText(), "click");
    EXPECT_EQ(screen.tasks().last(BUTTON_PRESSED)["button_name"].toText(), "btn_ok");

    popup->addButton(plainButton("btn_late"), "Late", count);
    screen.tap("btn_late");
    const auto faded = screen.get("btn_ok");
    // Takes away the look but not the touch: the tap on the faded button is the third press, after
    // one on btn_ok and one on btn_late.
    popup->setButtonVisibility(index, false);
    screen.wait(0.2);
    EXPECT_EQ(faded->alpha(), 0);
    screen.tap(*faded);
    EXPECT_EQ(presses, 3);

    // Cleared so that the log holds what follows alone. The close button makes a sound but reports
    // no BUTTON_PRESSED, and btn_late does neither once closing has begun.
    screen.tasks().clear();
    screen.tap("btn_close");
    screen.tap("btn_late");
    EXPECT_EQ(popup->getState(), CPopup::STATE_CLOSING);
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(screen.tasks().orderOf({PLAY_SFX, BUTTON_PRESSED}), TaskList{PLAY_SFX});
}

} // namespace
} // namespace vespry
