#include "core/popup/CPopup.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/notification/PowerupReminders.h"
#include "support/game/MachineGame.h"
#include "support/game/Screens.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

constexpr char TOAST[] = "IngameNotification";
constexpr char LOBBY[] = "hud_bar/btn_back";
constexpr char SHOP[] = "hud_bar/btn_shop";
/// Points apart on a button, where presses are tried.
constexpr double PRESS_STEP = 2;
constexpr double TOAST_SLIDE_IN = CPopup::TWEEN_DURATION + 0.1;

void remind(MachineGame& game) {
    game.send(LAUNCH_PUSH_NOTIFICATION, {{"id", PowerupReminders::REMINDER_POWERUP_ACTIVATE}});
}

/// A point of the button that the toast leaves free, if there is one.
std::optional<Point> pressOutsideToast(const GameDriver& game, const char* button, std::string& taken) {
    const Rect toast = game.get(TOAST)->boundsIn(nullptr);
    const DisplayObjectPtr target = game.get(button);
    const Rect area = target->boundsIn(nullptr);
    std::optional<Point> free;
    for (double y = area.y + 1; y < area.y + area.height - 1; y += PRESS_STEP) {
        for (double x = area.x + 1; x < area.x + area.width - 1; x += PRESS_STEP) {
            if (toast.contains({x, y}))
                continue;
            const DisplayObject* reached = game.stage().hitTest({x, y});
            if (!reached || !reached->isWithin(target.get()))
                taken = fmt::format("{} at {},{}", button, x, y);
            else if (!free)
                free = Point{x, y};
        }
    }
    return free;
}

/// The reminder that a charged power-up waits slides in at the top right, over the logo and part of the shop button
/// (its place among the game's notifications). It may take the presses on itself, and none beside it.
class ToastPresses : public testing::TestWithParam<Screen> {
protected:
    MachineGame game{"000", {.width = GetParam().width, .height = GetParam().height}};
};

TEST_P(ToastPresses, ReachWhatTheToastLeavesFreeWhileItComesStaysAndGoes) {
    game.wait(1);
    remind(game);
    game.waitFor(TOAST);
    int frames = 0;
    while (game.isShown(TOAST)) {
        std::string taken;
        EXPECT_TRUE(pressOutsideToast(game, LOBBY, taken).has_value());
        pressOutsideToast(game, SHOP, taken);
        EXPECT_EQ(taken, "") << "a press beside the toast is lost, frame " << frames;
        game.wait(std::chrono::duration<double>(FrameLoop::FRAME_TIME).count());
        ++frames;
    }
    EXPECT_GT(frames, 0);

    // By touch: the free end of the shop button opens the shop, the lobby button leaves the machine.
    remind(game);
    game.wait(TOAST_SLIDE_IN);
    std::string taken;
    const auto shop = pressOutsideToast(game, SHOP, taken);
    ASSERT_TRUE(shop.has_value()) << "the toast covers the whole shop button";
    game.tap(*shop);
    game.waitForPopup(SlotsComponentName::POPUP_SHOP);
    game.tap("PopupShop/btn_back");
    game.waitUntilGone(SlotsComponentName::POPUP_SHOP);

    remind(game);
    game.waitFor(TOAST);
    game.wait(TOAST_SLIDE_IN);
    game.tap(LOBBY);
    game.waitForState(SlotsFlow::STATE_MENU, 30);
}

INSTANTIATE_TEST_SUITE_P(Screens, ToastPresses, testing::ValuesIn(Screens::ALL), Screens::name);

} // namespace
} // namespace vespry
