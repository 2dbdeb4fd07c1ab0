#include "engine/display/Button.h"
#include "server/ClientView.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/BetDefinition.h"
#include "support/TempDirectory.h"
#include "support/game/MachineGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;
using Outcome = server::ForcedSpin;

constexpr char WON_AT[] = "002";
constexpr char ANOTHER[] = "000";
/// Below what a machine opens at with these coins, so that a free spin at the opening bet shows.
constexpr char WON_BET[] = "bet_0";
constexpr int WON_LINES = 3;
/// Far enough into the spin for the server to have answered it, and before the reels stand.
constexpr double KILLED_AFTER_SECONDS = 1.2;
constexpr double SETTLING_SECONDS = 15;
constexpr double SERIES_SECONDS = 120;

/// Wins free spins on WON_AT at WON_BET on WON_LINES, and kills the game before the reels stand; answers how many.
/// The next game, started on `options`, finds them waiting at the server.
int winFreeSpinsAndDie(GameOptions& options) {
    MachineGame game(WON_AT, options);
    game.setBet(WON_BET, WON_LINES);
    game.controls().forceSpin({.scatters = 3});
    game.startSpin();
    game.wait(KILLED_AFTER_SECONDS);
    EXPECT_EQ(game.tasks().count(SPIN_END), 0) << "the reels stood before the game was killed";
    options.wallMs = game.clock().wallMs();
    return game.controls().player().spinState.freeSpins;
}

/// Every spin that the game started since the machine opened was one of the `won` free spins, at the wager that won
/// them.
void expectOnlyTheFreeSpinsAtTheirWager(GameDriver& game, int won) {
    const auto starts = game.tasks().payloads(SPIN_START);
    ASSERT_EQ(std::ssize(starts), won);
    for (const Value& start : starts) {
        EXPECT_TRUE(start["freespin"].truthy());
        EXPECT_EQ(start["bet"], Value(WON_BET));
        EXPECT_EQ(start["lines"], Value(WON_LINES));
    }
}

/// Free spins that the scatters of a spin won stay with the machine that won them when the game dies before the
/// reels stand: another machine opens without them, and the one that won them tells the player first and plays them
/// at the wager that won them.
TEST(FreeSpins, ThoseOfASpinKilledMidReelWaitForTheirMachineAndPayAtTheBetThatWonThem) {
    const TempDirectory storage;
    GameOptions options{.dataDir = storage.path(), .coins = 50000};
    const int won = winFreeSpinsAndDie(options);
    ASSERT_GT(won, 0);

    GameDriver again(options);
    MachineSeat seat(again);
    again.enterMachine(ANOTHER);
    again.wait(SETTLING_SECONDS);
    EXPECT_EQ(seat.visit().freeSpins, 0);
    EXPECT_EQ(again.tasks().count(SPIN_START), 0) << "free spins of another machine played here";

    again.goTo(SlotsFlow::STATE_MENU);
    again.enterMachine(WON_AT);
    for (int spin = 0; spin < won; ++spin)
        again.controls().forceSpin({.lines = Outcome::ONE_LINE});
    ASSERT_TRUE(again.waitUntil([&] { return again.showsText(fmt::format("You have won {} free spins!", won)); }))
        << "the free spins came unannounced";
    again.wait(SETTLING_SECONDS);
    EXPECT_EQ(again.tasks().count(SPIN_START), 0) << "a free spin began under the popup";
    EXPECT_EQ(seat.visit().betSku, WON_BET);
    EXPECT_EQ(seat.visit().betLines, WON_LINES);

    const std::int64_t coinsBefore = again.controls().player().coins;
    again.tap("btn_large");
    again.waitForTask(FREE_SPIN_END, SERIES_SECONDS);
    expectOnlyTheFreeSpinsAtTheirWager(again, won);
    std::int64_t prizes = 0;
    for (const auto& action : again.controls().actions()) {
        if (action.name == "spin")
            prizes += server::prizeSum(action.result);
    }
    ASSERT_GT(prizes, 0);
    const double betPerLine = findDef<BetDefinition>(WON_BET)->getValue();
    EXPECT_EQ(again.controls().player().coins, coinsBefore + prizes * betPerLine);
    EXPECT_EQ(again.player().getCoins(), again.controls().player().coins);
    EXPECT_EQ(again.controls().player().spinState.freeSpins, 0);
}

/// Free spins waiting on their machine are the player's at the wager that won them from the moment the machine opens:
/// a touch on the lines before their popup comes changes neither the wager they show nor the one they play at.
TEST(FreeSpins, WaitingOnTheirMachineTheyKeepTheWagerThatWonThemThoughTheLinesAreTouchedBeforeTheirPopup) {
    const TempDirectory storage;
    GameOptions options{.dataDir = storage.path(), .coins = 50000};
    const int won = winFreeSpinsAndDie(options);
    ASSERT_GT(won, 0);

    GameDriver again(options);
    MachineSeat seat(again);
    again.enterMachine(WON_AT);
    for (int spin = 0; spin < won; ++spin)
        again.controls().forceSpin({.lines = Outcome::ONE_LINE});
    // The popup comes a moment after the machine: time for one touch.
    const std::string otherLines = "line_" + std::to_string(WON_LINES + 1);
    ASSERT_TRUE(again.canTap(otherLines)) << "the popup came with the machine";
    again.tap(otherLines);
    ASSERT_TRUE(again.waitUntil([&] { return again.showsText(fmt::format("You have won {} free spins!", won)); }));
    again.wait(SETTLING_SECONDS);
    EXPECT_EQ(seat.visit().betSku, WON_BET);
    EXPECT_EQ(again.text("text_lines_value"), std::to_string(WON_LINES));

    again.tap("btn_large");
    again.waitForTask(FREE_SPIN_END, SERIES_SECONDS);
    expectOnlyTheFreeSpinsAtTheirWager(again, won);
    again.wait(SETTLING_SECONDS);
    EXPECT_TRUE(again.get<Button>(otherLines)->enabled()) << "the controls stayed off after the free spins";
}

} // namespace
} // namespace vespry
