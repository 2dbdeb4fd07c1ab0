/*
 * Plays spins with forced outcomes and checks what is drawn of the lines and what a run of free
 * spins reports. The line tests use waitForReveal() to stop part of the way through a reveal,
 * interrupt it, and then compare the names of everything drawn as one string. The free spin test
 * listens to messages as they are sent instead, because it has to set each outcome and read the
 * counter while the run goes on.
 */
#include "ControlsGame.h"

#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using Outcome = server::ForcedSpin;
using testing::HasSubstr;
using testing::Not;

/// Waits until the winning lines are being revealed, and then for a part of the reveal.
void waitForReveal(ControlsGame& game) {
    // Earlier reveals of the same test are still in the record, so only a count above this one
    // proves that a new reveal has begun.
    const int before = game.tasks().count(DRAW_LINES);
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(DRAW_LINES) > before; }, 10));
    ASSERT_TRUE(game.tasks().last(DRAW_LINES)["animated"].truthy());
    // A third of the length leaves the reveal unfinished, so whatever the caller does next
    // interrupts it.
    game.wait(SlotsEffectsConstants::DRAW_LINE_LENGTH / 3);
    ASSERT_THAT(game.drawnLines(), HasSubstr("_win@")) << "half way";
}

TEST(WinLines, ABetChangeDuringTheRevealShowsTheBetLinesWhole) {
    ControlsGame game;
    game.controls().forceSpin({.lines = Outcome::SEVERAL_LINES});
    game.tapReels();
    waitForReveal(game);
    game.tap("line_3");
    EXPECT_EQ(game.drawnLines(), "betline5_0 betline5_1 betline5_2");
    // A full length from here outlasts the rest of the interrupted reveal, so a late step of it
    // would show in the second comparison.
    game.wait(SlotsEffectsConstants::DRAW_LINE_LENGTH);
    EXPECT_EQ(game.drawnLines(), "betline5_0 betline5_1 betline5_2") << "the reveal is over";

    game.controls().forceSpin({.lines = Outcome::SEVERAL_LINES});
    game.tapReels();
    waitForReveal(game);
    game.tap("btn_list$coins");
    game.wait(SlotsEffectsConstants::DRAW_LINE_LENGTH);
    EXPECT_EQ(game.drawnLines(), "");
}

TEST(WinLines, ASpinStartedDuringTheRevealLeavesLaterLinesWhole) {
    ControlsGame game;
    game.controls().forceSpin({.lines = Outcome::SEVERAL_LINES});
    game.tapReels();
    waitForReveal(game);
    game.tapReels();
    game.waitForSpinEnd();
    game.wait(0.5);
    game.send(SET_MACHINE_READY);
    game.tap("line_2");
    EXPECT_EQ(game.drawnLines(), "betline5_0 betline5_1");
}

TEST(WinLines, AFreeSpinRunCountsWhatIsLeftAndSumsWhatTheMultiplierPays) {
    ControlsGame game;
    MachinePersistence& visit = game.visit();
    game.usePowerupByTouch("powerup_01");

    // Free spins run on their own, so each is checked as its tasks go by.
    double total = 0;
    double win = 0;
    int freeSpinsStarted = 0;
    int multipliedWins = 0;
    std::vector<std::string> counted;
    std::vector<std::string> shown;
    game.messageCenter().sending.connect(game.lifetime(), [&](Task task, const CNotificationData* data) {
        if (task == SPIN_START && (*data)["freespin"].truthy()) {
            ++freeSpinsStarted;
            // The spin being started is still counted in freeSpins here: with 5 left, the label
            // has to read "4" when this spin ends.
            counted.push_back(std::to_string(visit.freeSpins - 1));
            // The first wins free spins again.
            game.controls().forceSpin({.lines = Outcome::ONE_LINE, .scatters = freeSpinsStarted == 1 ? 3 : 0});
        } else if (task == SPIN_END && freeSpinsStarted > 0) {
            shown.push_back(game.text("FeedbackArea0/text_number_free_spins"));
            // Kept for the WIN_FREE effect that follows, which must show the multiplied amount: an
            // income of 50 with a multiplier of 2 is 100.
            win = (*data)["income"].toNumber() * (*data)["incomeMult"].toNumber();
            multipliedWins += win > 0 && (*data)["incomeMult"].toNumber() > 1;
            total += win;
        } else if (task == EFFECT_TEXTURE && (*data)["type"].toText() == SlotsEffectsList::WIN_FREE) {
            EXPECT_EQ((*data)["value"].toNumber(), win);
        }
    });
    game.controls().forceSpin({.scatters = 3});
    game.tapReels();
    while (game.tasks().count(FREE_SPIN_END) == 0) {
        ASSERT_LT(freeSpinsStarted, 30);
        // The wait ends for a popup or for the end of the run, so the button is checked again
        // before it is pressed.
        if (game.waitUntil([&] { return game.canTap("btn_large") || game.tasks().count(FREE_SPIN_END) > 0; }, 30) &&
            game.canTap("btn_large"))
            game.closePopup();
        if (freeSpinsStarted == 1)
            game.saveScreenshot("controls_free_spins");
    }
    EXPECT_GT(freeSpinsStarted, 6) << "won again";
    EXPECT_EQ(shown, counted);
    EXPECT_GT(multipliedWins, 0);
    EXPECT_EQ(game.tasks().last(FREE_SPIN_END)["winAmount"].toNumber(), total);
}

} // namespace
} // namespace vespry
