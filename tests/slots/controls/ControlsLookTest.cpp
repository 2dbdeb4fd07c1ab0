#include "ControlsGame.h"

#include "engine/display/Stage.h"
#include "slots/controls/powerup/PowerupButton.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using Outcome = server::ForcedSpin;

struct Screen {
    int width;
    int height;
    const char* language;
};

class ControlsLook : public testing::TestWithParam<Screen> {};

/// Every control lies wholly on the stage. The power-up button is measured by its label: its glow may reach further.
void expectWhole(const ControlsGame& game) {
    const Rect stage{0, 0, static_cast<double>(game.stage().stageWidth()),
                     static_cast<double>(game.stage().stageHeight())};
    for (const char* control :
         {"btn_pays", "btn_list$lines", "btn_list$coins", "text_bet_value", "text_jackpot_value", "btn_max_bet",
          "btn_powerup/label", "lever_spin", "line_1", "hud_bar/hudCoinsBalance"}) {
        const Rect bounds = game.get(control)->boundsIn(nullptr);
        EXPECT_TRUE(stage.contains(bounds.topLeft()) && stage.contains({bounds.right() - 1, bounds.bottom() - 1}))
            << control;
    }
    // Swollen, as it is while it calls for a press, the label still keeps off the edge.
    const auto button = game.get("btn_powerup");
    const double scale = button->scaleX();
    button->setScale(PowerupButton::BUMP_SCALE);
    EXPECT_LT(game.get("btn_powerup/label")->boundsIn(nullptr).bottom(), stage.bottom());
    button->setScale(scale);
}

TEST_P(ControlsLook, AtRestSpinningWinningAndInABigWin) {
    const Screen screen = GetParam();
    GameOptions options = ControlsGame::defaults();
    options.width = screen.width;
    options.height = screen.height;
    options.language = screen.language;
    options.coins = 8'888'888'888;
    ControlsGame game("000", options);
    const auto shot = [&](const char* moment) {
        game.saveScreenshot(fmt::format("controls_{}x{}_{}_{}", screen.width, screen.height, screen.language, moment));
    };
    expectWhole(game);
    shot("rest");

    game.controls().forceSpin({.lines = Outcome::SEVERAL_LINES});
    game.tapReels();
    game.wait(0.6);
    shot("spinning");
    game.waitForSpinEnd();
    game.wait(2.5);
    shot("lines");

    game.controls().forceSpin({.lines = Outcome::BIG_WIN});
    game.tapReels();
    game.waitForSpinEnd();
    game.wait(1.5);
    shot("big_win");
    expectWhole(game);
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlsLook,
                         testing::Values(Screen{1136, 640, "en"}, Screen{960, 640, "de"}, Screen{1024, 768, "de"}),
                         [](const auto& info) {
                             return fmt::format("{}x{}{}", info.param.width, info.param.height, info.param.language);
                         });

} // namespace
} // namespace vespry
