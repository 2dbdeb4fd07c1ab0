/*
 * Plays the machine by touch and holds three records against each other: what the screen shows,
 * which notifications were sent and which spins reached the server. Notifications pile up until
 * they are cleared, so the counts expected in a test run on from one step to the next, and moving
 * a step changes those after it. The first test goes through the controls in one visit, and the
 * others take up a machine with nine lines, the idle question and the tutorial's locks.
 */
#include "ControlsGame.h"

#include "core/display/widgets/CButtonExtended.h"
#include "core/utils/PKStringUtils.h"
#include "slots/controls/ISlotsMachineUI.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/BetDefinition.h"
#include "slots/rules/MachineDefinition.h"
#include "support/game/LoadedRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using Outcome = server::ForcedSpin;

// Written as drawnLines writes them, numbered from 0 although the buttons count from 1: a count of
// 3 gives "betline5_0 betline5_1 betline5_2". As no share follows a name, a match also means that
// each line is fully revealed.
std::string betLinesUpTo(int count) {
    std::string lines;
    for (int index = 0; index < count; ++index)
        lines += (index == 0 ? "betline5_" : " betline5_") + std::to_string(index);
    return lines;
}

TEST(ControlsByTouch, EachControlDoesWhatItSays) {
    ControlsGame game;
    // A reference to the live state, so each read below sees what the last touch changed.
    MachinePersistence& visit = game.visit();
    const int bets = static_cast<int>(visit.betDefs.size());
    const int allLines = game.player().getGameDefinition()->getAvailableLines();
    // With only two bets, a step up and a step down would end at the same one, and the check below
    // could not tell them apart.
    ASSERT_GT(bets, 2);

    const int betIdx = visit.betIdx;
    game.tap("btn_list$coins");
    // After the top bet the button goes round to the lowest.
    EXPECT_EQ(visit.betIdx, (betIdx + 1) % bets);
    EXPECT_EQ(game.text("text_coins_value"), PKStringUtils::numberFormat(visit.betCoins));
    EXPECT_EQ(game.drawnLines(), "") << "a new bet shows no lines";

    // A line button sets how many lines are played, so the third lights the first three and not
    // itself alone.
    game.tap("line_3");
    EXPECT_EQ(visit.betLines, 3);
    EXPECT_EQ(game.drawnLines(), betLinesUpTo(3));
    game.tap("btn_list$lines");
    EXPECT_EQ(visit.betLines, 4);
    EXPECT_EQ(game.text("text_lines_value"), "4");
    EXPECT_EQ(game.text("text_bet_value"), PKStringUtils::numberFormat(visit.getBet()));
    EXPECT_EQ(game.drawnLines(), betLinesUpTo(4));

    game.tasks().clear();
    // Ten units in a whole second must not count as a pull. The record was cleared just before, so
    // a count of 0 means that nothing started.
    game.drag(ControlsGame::LEVER, {0, 10}, 1);
    game.wait(0.5);
    EXPECT_EQ(game.tasks().count(SPIN_START), 0) << "a short, slow pull";
    game.pullLever();
    EXPECT_EQ(game.tasks().count(SPIN_START), 1);
    EXPECT_EQ(game.tasks().last(SPIN_START)["lines"].toInt(), 4);
    // Looked at before the wait, as the controls come back once the spin has ended.
    EXPECT_FALSE(game.leverEnabled());
    EXPECT_FALSE(game.buttonsEnabled());
    game.waitForSpinEnd();
    EXPECT_TRUE(game.leverEnabled());
    EXPECT_TRUE(game.buttonsEnabled());

    game.tapReels();
    EXPECT_EQ(game.tasks().count(SPIN_START), 2);
    game.waitForSpinEnd();

    // This button starts a spin by itself, with all the lines and the last bet of the list,
    // whatever was chosen before.
    game.tap("btn_max_bet");
    const Value maxBet = game.tasks().last(SPIN_START);
    EXPECT_TRUE(maxBet["isMaxbet"].truthy());
    EXPECT_EQ(maxBet["lines"].toInt(), allLines);
    EXPECT_EQ(maxBet["bet"].toText(), visit.betDefs.back()->getSku());
    game.waitForSpinEnd();
    // The lever, the reels and the maximum bet make three, and the short pull has added none.
    EXPECT_EQ(game.spinsAtServer(), 3);

    game.tap("btn_pays");
    game.waitFor("page_symbols");
    game.wait(1);
    game.saveScreenshot("controls_pay_table");
    game.tap("btn_next");
    game.waitFor("page_lines");
    game.tap("btn_next");
    game.wait(0.5);
    EXPECT_FALSE(game.get<CButtonExtended>("btn_next")->enabled());
    game.closePopup();

    // The client is told of the empty purse by its own numbers.
    game.tap("line_" + std::to_string(allLines));
    // All lines must be lit first, or the fall to a single one after the refused pull would prove
    // nothing.
    ASSERT_EQ(game.litLines().size(), static_cast<std::size_t>(allLines));
    game.player().setCoins(0);
    game.tasks().clear();
    game.pullLever();
    game.wait(0.5);
    EXPECT_EQ(game.tasks().count(SPIN_START), 0);
    EXPECT_EQ(game.tasks().count(PURCHASE_USER_NOT_ENOUGH_COINS), 1);
    // The refused pull also brings the choice down to the lowest bet on one line, the cheapest
    // spin there is.
    EXPECT_EQ(visit.betIdx, 0);
    EXPECT_EQ(visit.betLines, 1);
    EXPECT_EQ(game.text("text_lines_value"), "1");
    EXPECT_EQ(game.litLines(), std::vector<int>{1}) << "the buttons show the one line left";
    EXPECT_TRUE(game.leverEnabled()) << "a refused pull leaves the lever as it was";
    game.saveScreenshot("controls_out_of_coins");
    game.closePopup();

    // No control offers auto-spin; the toggle only says which way it would go.
    auto& controls = dynamic_cast<ISlotsMachineUI&>(*game.component<CComponent>(SlotsComponentName::SLOT_MACHINE_SCREEN)
                                                         .getChildren(ISlotsMachineUI::DEFAULT_NAME));
    for (const bool running : {false, true}) {
        visit.autoSpin = running;
        controls.onAutoSpinToggle();
        // The toggle announces the opposite of the present state and leaves the flag as it is,
        // which is why the flag is set by hand in each round and cleared after the last.
        EXPECT_EQ(game.tasks().all().back().task, running ? AUTO_SPIN_ENDED : AUTO_SPIN_STARTED);
        EXPECT_EQ(visit.autoSpin, running);
    }
    visit.autoSpin = false;

    game.tap("hud_bar/btn_back");
    game.waitForState(SlotsFlow::STATE_MENU);
}

TEST(ControlsByTouch, NineLinesLeaveAGapInTheLeftColumnAndNoneOnTheRight) {
    GameDriver game;
    game.enterLobby();
    // The definition is changed before the machine is entered, so that its buttons are laid out
    // for nine lines. ControlsGame would start in the machine already, so the plain driver is
    // used.
    LoadedRules::change("machineDefinitions", "000", R"(availableLines="9")");
    game.enterMachine("000");
    game.wait(1);
    game.saveScreenshot("controls_nine_lines");
    EXPECT_FALSE(game.isShown("line_10"));
    const auto placeOf = [&](int line) { return game.get("line_" + std::to_string(line))->position(); };
    // The left column, top to bottom, is 4 2 8 6 1 7 (10) 9 3 5.
    const double step = placeOf(2).y - placeOf(4).y;
    // A step of zero would let the comparisons below hold for buttons lying on top of each other.
    ASSERT_GT(step, 0);
    EXPECT_DOUBLE_EQ(placeOf(7).y - placeOf(1).y, step);
    EXPECT_DOUBLE_EQ(placeOf(9).y - placeOf(7).y, 2 * step) << "the tenth line's place stays empty";
    EXPECT_DOUBLE_EQ(placeOf(5).y - placeOf(9).y, 2 * step);
    for (int line = 1; line <= 9; ++line)
        EXPECT_EQ(placeOf(line).x, placeOf(4).x) << line;
    game.tap("line_9");
    EXPECT_EQ(PersistenceFacade::getInstance().getMachinePersistance()->betLines, 9);
}

/// A guest who plays on by touching the reels or pulling the lever is still there, however long that goes on; one who
/// stops is asked. Both controls keep their touches from the stage.
TEST(ControlsByTouch, SpinsByTheReelsAndTheLeverAreNoIdlenessButStoppingIs) {
    ControlsGame game;
    const std::int64_t intervalMs = 8000;
    // The timer takes seconds while the clock counts milliseconds, so 8000 is sent as 8.
    game.send(APPLICATION_CREATE_INACTIVITY_TIMER, {{"inactivityInterval", intervalMs / 1000}});
    const auto asked = [&] { return game.showsText("Still there?"); };
    const std::int64_t start = game.clock().nowMs();
    int spins = 0;
    // Play goes on for three intervals, 24 seconds of game time, so the question would have come
    // up by then if these touches did not count. Even spins go by the reels and odd ones by the
    // lever, which puts both to the test.
    while (game.clock().nowMs() - start < 3 * intervalMs) {
        // Plain losses, so that no win or bonus keeps the controls away.
        game.controls().forceSpin({});
        if (spins++ % 2 == 0)
            game.tapReels();
        else
            game.pullLever();
        game.waitForSpinEnd();
        game.wait(2);
        ASSERT_FALSE(asked()) << "after spin " << spins;
    }
    // Each touch became a spin at the server, so none of them was lost on a control that was not
    // ready.
    EXPECT_EQ(game.spinsAtServer(), spins);
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_GAME);

    // One interval without a touch is enough to bring the question, and the game pauses with it.
    game.wait(static_cast<double>(intervalMs) / 1000);
    EXPECT_TRUE(asked());
    EXPECT_EQ(game.flow().state(), SlotsFlow::STATE_PAUSED);
}

/// The tutorial's lock of every control, or of the power-up button alone.
class LockedPowerup : public testing::TestWithParam<const char*> {};

TEST_P(LockedPowerup, TheLockHoldsWhileTheButtonBecomesReady) {
    ControlsGame game;
    const auto lock = [&](Task task) { game.send(task, {{"elements", ValueList{GetParam()}}}); };
    lock(ACTION_LOCK_UI);
    // A lock of all leaves only the lever.
    game.rollPowerup("powerup_03", true);
    EXPECT_FALSE(game.canTap("btn_powerup"));
    // Touched at its place on the stage, to show that a press there does nothing while the lock
    // holds.
    game.tap(game.pointOn(*game.get("btn_powerup")));
    EXPECT_EQ(game.tasks().count(POWERUP_USE), 0);

    lock(ACTION_UNLOCK_UI);
    // The button became ready under the lock, and the unlock alone makes it usable, with no
    // further spin.
    ASSERT_TRUE(game.canTap("btn_powerup"));
    game.tap("btn_powerup");
    EXPECT_EQ(game.tasks().count(POWERUP_USE), 1);
    game.waitForTask(POWERUP_CONFIRM);
    // The power-up has been spent by now, so locking and unlocking again must not wake the button.
    lock(ACTION_LOCK_UI);
    lock(ACTION_UNLOCK_UI);
    EXPECT_FALSE(game.canTap("btn_powerup")) << "an unlock gives back no more than the power-up's state allows";
}

INSTANTIATE_TEST_SUITE_P(AllOrByName, LockedPowerup, testing::Values("all", "btn_powerup"),
                         [](const auto& info) { return std::string(info.param).substr(0, 3); });

} // namespace
} // namespace vespry
