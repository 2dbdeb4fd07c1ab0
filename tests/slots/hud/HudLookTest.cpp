#include "slots/hud/HudGame.h"
#include "core/config/Config.h"
#include "slots/notification/SlotsNotificationTask.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

TEST(HudLook, ATenDigitBalanceShowsWholeOnEveryScreen) {
    const struct {
        int width, height;
        const char* language;
    } screens[] = {{1136, 640, "en"}, {1024, 768, "de"}, {1680, 720, "fr"}};
    for (const auto& [width, height, language] : screens) {
        HudGame game({.width = width, .height = height, .language = language, .coins = 8'888'888'888, .level = 33});
        const std::string name = "hud_" + std::to_string(width);
        game.enterLobby();
        game.wait(1);
        EXPECT_EQ(game.shown("hudCoinsBalance"), "8,888,888,888");
        game.saveScreenshot(name + "_lobby");
        game.send(OPEN_POWERUP_INFO);
        game.wait(1);
        game.saveScreenshot(name + "_powerups");
        game.tap("btn_back");
        game.wait(1);

        game.enterMachine("002");
        game.wait(1);
        EXPECT_EQ(game.shown("hudCoinsBalance"), "8,888,888,888");
        game.saveScreenshot(name + "_machine");
    }
}

} // namespace
} // namespace vespry
