/*
 * Runs the machine on several screen sizes and in two languages, and checks by measured bounds
 * that the controls stay on the stage and that the pay table's glow covers no text. Each test
 * starts its own game for the screen given and brings it to the moments worth seeing, by forced
 * outcomes or by opening the pay table. The screenshots saved on the way are for looking at: the
 * checks rest on the bounds alone.
 */
#include "ControlsGame.h"

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "slots/controls/powerup/PowerupButton.h"
#include "slots/notification/SlotsNotificationTask.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
    // Taken from the running game and not from the options asked for, so the bounds are held
    // against the stage as it really is.
    const Rect stage{0, 0, static_cast<double>(game.stage().stageWidth()),
                     static_cast<double>(game.stage().stageHeight())};
    for (const char* control :
         {"btn_pays", "btn_list$lines", "btn_list$coins", "text_bet_value", "text_jackpot_value", "btn_max_bet",
          "btn_powerup/label", "lever_spin", "line_1", "hud_bar/hudCoinsBalance"}) {
        const Rect bounds = game.get(control)->boundsIn(nullptr);
        // The far corner is drawn in by one, so a control may reach the very edge: on a stage 1136
        // wide, one that ends at 1136 is tested at 1135.
        EXPECT_TRUE(stage.contains(bounds.topLeft()) && stage.contains({bounds.right() - 1, bounds.bottom() - 1}))
            << control;
    }
    // Swollen, as it is while it calls for a press, the label still keeps off the edge.
    const auto button = game.get("btn_powerup");
    // Put back at the end, since the game goes on and is photographed after this check. EXPECT_LT
    // does not leave the function when it fails, so the scale is restored in that case too.
    const double scale = button->scaleX();
    button->setScale(PowerupButton::BUMP_SCALE);
    EXPECT_LT(game.get("btn_powerup/label")->boundsIn(nullptr).bottom(), stage.bottom());
    button->setScale(scale);
}

GameOptions optionsFor(const Screen& screen) {
    GameOptions options = ControlsGame::defaults();
    options.width = screen.width;
    options.height = screen.height;
    options.language = screen.language;
    return options;
}

TEST_P(ControlsLook, AtRestSpinningWinningAndInABigWin) {
    const Screen screen = GetParam();
    GameOptions options = optionsFor(screen);
    // A ten-digit balance, so that the coin display is measured with a long figure in it.
    options.coins = 8'888'888'888;
    ControlsGame game("000", options);
    const auto shot = [&](const char* moment) {
        game.saveScreenshot(fmt::format("controls_{}x{}_{}_{}", screen.width, screen.height, screen.language, moment));
    };
    expectWhole(game);
    shot("rest");

    game.controls().forceSpin({.lines = Outcome::SEVERAL_LINES});
    game.tapReels();
    // Short enough to catch the reels still turning, so this picture has to come before the wait
    // for the spin's end.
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
    // Measured a second time, now with the big win on show.
    expectWhole(game);
}

TEST_P(ControlsLook, ThePayTablesGlowLeavesEveryFigureReadable) {
    const Screen screen = GetParam();
    ControlsGame game("000", optionsFor(screen));
    game.tap("btn_pays");
    game.waitFor("page_symbols");
    game.wait(1);
    for (const char* symbol : {"4", "11"}) {
        // As the tutorial's pay-table step asks.
        game.send(SlotsNotificationTask::ACTION_TUTORIAL_GLOW, {{"symbol", symbol}});
        game.wait(0.5);
        game.saveScreenshot(
            fmt::format("controls_{}x{}_{}_pay_table_glow_{}", screen.width, screen.height, screen.language, symbol));
        // The shown objects, the topmost first.
        const std::vector<DisplayObjectPtr> shown = game.allShown();
        const auto glow = std::ranges::find(shown, game.get("glow"));
        // The iterator is dereferenced next, so the test must stop here when the glow is not among
        // the shown objects.
        ASSERT_NE(glow, shown.end());
        const Rect lit = (*glow)->boundsIn(nullptr);
        const Sprite* page = (*glow)->parent();
        // Climbs the parents to see whether an object belongs to the glow's page. Without this,
        // texts of the machine behind the pay table would count as covered.
        const auto onPage = [page](const DisplayObject& object) {
            for (const Sprite* above = object.parent(); above; above = above->parent()) {
                if (above == page)
                    return true;
            }
            return false;
        };
        // With the topmost first, what follows the glow in the list is drawn beneath it, and only
        // that can be hidden by it. Empty text fields have nothing to hide and are passed over.
        for (auto below = std::next(glow); below != shown.end(); ++below) {
            const auto* figure = dynamic_cast<const TextField*>(below->get());
            if (figure && !figure->text().empty() && onPage(*figure)) {
                EXPECT_TRUE(lit.intersection(figure->boundsIn(nullptr)).empty())
                    << "the glow of symbol " << symbol << " lies over \"" << figure->text() << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlsLook,
                         testing::Values(Screen{1136, 640, "en"}, Screen{960, 640, "de"}, Screen{1024, 768, "de"}),
                         [](const auto& info) {
                             // GoogleTest allows no spaces or punctuation in these names, so the
                             // parts are run together, as in 1136x640en.
                             return fmt::format("{}x{}{}", info.param.width, info.param.height, info.param.language);
                         });

} // namespace
} // namespace vespry
