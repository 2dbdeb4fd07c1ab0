/*
 * Checks that a balance of ten digits is shown in full on a 1024 by 768 screen, in the lobby and
 * on a machine, and saves a picture of each.
 */
#include "slots/hud/HudGame.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

TEST(HudLook, ATenDigitBalanceShowsWholeOnTheNarrowestScreen) {
    HudGame game({.width = 1024, .height = 768, .language = "de", .coins = 8'888'888'888, .level = 33});
    game.enterLobby();
    EXPECT_EQ(game.shown("hudCoinsBalance"), "8,888,888,888");
    game.saveScreenshot("hud_lobby");
    game.enterMachine("002");
    EXPECT_EQ(game.shown("hudCoinsBalance"), "8,888,888,888");
    game.saveScreenshot("hud_machine");
}

} // namespace
} // namespace vespry
