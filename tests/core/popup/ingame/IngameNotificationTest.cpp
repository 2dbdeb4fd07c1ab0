/*
 * Checks the in-game notification on its own and against a dialog. The first tests build one
 * directly and measure how its body text grows and how an image is placed and replaced. The last
 * one runs the notifications manager, opens a notification by a task with pooled data and then a
 * dialog over it, to see which of two overlapping close buttons takes the touch.
 */
#include "core/popup/ingame/CIngameNotification.h"

#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CIngameNotificationData.h"
#include "core/notification/CNotificationDataFactory.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopupMng.h"
#include "core/popup/ingame/CIngameNotificationsMng.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "support/PlainArt.h"
#include "support/game/ScreenDriver.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

// Makes the text field and the image holder of the base reachable, so that the tests can measure
// the layout itself.
class OpenNotification final : public CIngameNotification {
public:
    OpenNotification() : CIngameNotification("") {}

    using CIngameNotification::mBodyText;
    using CIngameNotification::mImage;
};

std::string repeated(std::string_view unit, int count) {
    std::string text;
    while (count-- > 0)
        text += unit;
    return text;
}

class IngameNotificationTest : public testing::Test {
protected:
    std::shared_ptr<OpenNotification> built(const std::string& text) {
        auto notification = create<OpenNotification>();
        notification->build("", text);
        return notification;
    }

    ScreenDriver screen;
};

TEST_F(IngameNotificationTest, TheBodyGrowsALineForEveryThirtyUnitsOfText) {
    // Counted in 16-bit units, as the texts were measured: a character beyond the first plane counts twice.
    const struct {
        // The lines are the units divided by 30, rounded down, plus 1: 29 units give 1, 30 give 2
        // and 60 give 3. Thirty times é is 60 bytes in UTF-8 but 30 units, hence 2 lines and not
        // 3.
        std::string text;
        double lines;
    } cases[] = {{"", 1},
                 {repeated("a", 29), 1},
                 {repeated("a", 30), 2},
                 {repeated("é", 30), 2},
                 {repeated("🎰", 14) + "a", 1},
                 {repeated("🎰", 15), 2},
                 {repeated("a", 60), 3}};
    const double oneLine = built("")->mBodyText->height();
    // One line and the step to the next are measured rather than written down, so the test holds
    // for other fonts and paddings. Three lines must then be oneLine + 2 * lineStep.
    const double lineStep = built(repeated("a", 30))->mBodyText->height() - oneLine;
    EXPECT_GT(lineStep, 0);
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(built(text)->mBodyText->height(), oneLine + (lines - 1) * lineStep) << text;
}

TEST_F(IngameNotificationTest, ASecondImageReplacesAndDisposesTheFirst) {
    const auto notification = built("Your friend sent you a gift!");
    const auto first = create<Image>(PlainArt::texture(40, 40));
    notification->setImage(first);
    const auto second = create<Image>(PlainArt::texture(60, 30));
    notification->setImage(second);

    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_NE(second->parent(), nullptr);
    // The image's left margin is repeated on its right: an image at x 10 that is 60 wide would put
    // the text at 80.
    EXPECT_EQ(notification->mBodyText->x(), second->x() + second->width() + second->x());
}

TEST_F(IngameNotificationTest, ADialogLiesOverTheNotificationsAndTakesTheTouchesWhereTheyMeet) {
    // The notifications begin after the dialogs, as in the game.
    screen.run(create<CIngameNotificationsMng>());
    const auto dialog = create<CPopup>(CPopup::LAYOUT_SMALL, "dialog");
    dialog->addCloseButton();
    dialog->finishBuild();
    dialog->centerOnScreen();
    // The path starts with the popup's name, so that the two close buttons stay apart even if they
    // are named alike.
    const std::string dialogClose = "dialog/" + dialog->getCloseButton()->name();
    // The button's middle is taken within the dialog and then moved by the dialog's transform,
    // which must already be centred. The result is in the coordinates that the request below uses.
    const Point closeMiddle = dialog->transform().apply(dialog->getCloseButton()->boundsIn(dialog.get()).center());

    // Right over the dialog's close button, and up before the dialog, as a share offer is when free spins end.
    const auto request = pooled<CIngameNotificationData>();
    request->text = "Share your free spins!";
    request->x = closeMiddle.x;
    request->y = closeMiddle.y;
    request->closeButtonActive = true;
    screen.send(CNotificationTask::INGAME_NOTIFICATION_OPEN, request);
    const auto notification = std::dynamic_pointer_cast<CPopup>(screen.waitFor("IngameNotification"));
    ASSERT_TRUE(notification);
    const std::string notificationClose = "IngameNotification/" + notification->getCloseButton()->name();
    ASSERT_TRUE(screen.waitUntil([&] { return notification->getState() == CPopup::STATE_OPENED; }));
    // Without this overlap, and a button that can be tapped before the dialog opens, the checks
    // below would prove nothing.
    ASSERT_TRUE(notification->boundsIn(nullptr).contains(screen.onStage(closeMiddle)));
    ASSERT_TRUE(screen.canTap(notificationClose));

    screen.open(dialog);
    EXPECT_TRUE(screen.canTap(dialogClose));
    EXPECT_FALSE(screen.canTap(notificationClose));
    screen.tap(dialogClose);
    ASSERT_TRUE(screen.waitUntil([&] { return !dialog->parent(); }));
    EXPECT_EQ(notification->getState(), CPopup::STATE_OPENED);
    EXPECT_TRUE(screen.waitUntil([&] { return screen.canTap(notificationClose); }));
}

} // namespace
} // namespace vespry
