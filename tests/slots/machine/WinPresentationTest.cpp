/*
 * Plays scripted spins on a machine and checks what follows a win: which cells bounce, which lines
 * are drawn, and when the minigame or the next free spin starts. A test gives the members of the
 * spin, lets time pass in steps or seconds, and then reads the cells and the recorded tasks. The
 * cells are read as three groups of five, the rows from top to bottom with the reels from left to
 * right. Tasks pile up until they are cleared, so a count covers everything since then.
 */
#include "ScriptedMachine.h"
#include "core/config/Config.h"
#include "services/vibration/VibrationControllerImpl.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// By when the bounce has crossed the reels.
constexpr double SWEEP = 0.7;
// Both constants are bare members without braces, so that a test can join them with commas.
const std::string MIDDLE_LINE = R"("prizes":[{"betline":"betline5_0","prize":5}])";
// The bonus list gives a row for each reel, -1 for none: 0,2,0,2,-1 bounces as "x.x.. .....
// .x.x.".
const std::string BONUS = R"("bonus":"0,2,0,2,-1","isbonus":true,"bonusprize":900,"playablestages":4)";

TEST(WinPresentation, ShowsAllLinesAndThenEachInTurn) {
    ScriptedMachine game;
    // Three 2s in the top row, over three wilds.
    game.play(R"("row0":"0,1,3,3,0","wilds":"1,1,1,-1,-1",
                 "prizes":[{"betline":"betline5_0","prize":100},{"betline":"betline5_1","prize":10}])");
    // After three steps the bounce has reached only the first reel, since it runs from left to
    // right.
    game.step(3);
    EXPECT_EQ(game.cellsWith(Figure::EFFECT_BOUNCE), "x.... x.... .....");
    game.wait(SWEEP);
    EXPECT_EQ(game.cellsWith(Figure::EFFECT_BOUNCE), "xxx.. xxx.. .....");
    EXPECT_EQ(game.cellsWith(Figure::EFFECT_DARKEN), "...xx ...xx xxxxx");
    // One texture effect for each bouncing cell: two lines of three cells make 6.
    EXPECT_EQ(game.tasks().count(EFFECT_TEXTURE), 6);
    game.wait(2);
    EXPECT_EQ(game.cellsWith(Figure::EFFECT_BOUNCE), "..... xxx.. .....");
    game.wait(2);
    EXPECT_EQ(game.cellsWith(Figure::EFFECT_BOUNCE), "xxx.. ..... .....");
    game.wait(2);
    // Both lines come first, then 0 and 1 in turn, and then 0 again.
    EXPECT_EQ(game.drawnLines(), "- 0+1* - - 0 - 1 - 0");

    game.startSpin();
    game.wait(SWEEP);
    // The fifth reel lies outside both lines and was darkened, so it shows whether a new spin
    // restores the cells. The "-" at the end of the next check is the line being taken away.
    EXPECT_EQ(game.reel(4).cells().at(0).alpha(), 1);
    EXPECT_EQ(game.drawnLines(), "- 0+1* - - 0 - 1 - 0 -");
}

TEST(WinPresentation, ASingleLineBouncesOnUntilTheBetChanges) {
    ScriptedMachine game;
    game.play(R"("wilds":"1,1,1,-1,-1",)" + MIDDLE_LINE);
    game.wait(4 + SWEEP);
    const int rays = game.tasks().count(EFFECT_TEXTURE);
    // The bounce repeats every two seconds. By 4.7 seconds it has run three times over three
    // cells, which makes at least 9 effects.
    EXPECT_GE(rays, 3 * 3);
    // This ends the bouncing, so the count stands still for the next six seconds. The line itself
    // stays and is not drawn anew.
    game.send(SET_MACHINE_READY);
    game.wait(6);
    EXPECT_EQ(game.tasks().count(EFFECT_TEXTURE), rays);
    EXPECT_EQ(game.drawnLines(), "- 0*");
}

// Wilds that lead the line can pay more by themselves than as part of five equal figures. Then
// only they bounce, as in the first case, yet the five in a row is still offered with the figure
// that the wilds complete. Five wilds complete no other figure and offer nothing.
TEST(WinPresentation, LeadingWildsStandAloneWhenTheyPayMore) {
    struct Case {
        const char* spin;
        const char* middleRow;
        /// Of five in a row.
        std::optional<int> offered;
    };
    // The middle row of the fourth reel shows 0 at stop 6 and 8 at stop 7.
    const Case cases[] = {{R"("row0":"0,0,0,6,0","wilds":"1,1,1,-1,1")", "xxx..", 0},
                          {R"("row0":"0,0,0,7,0","wilds":"1,1,1,-1,1")", "xxxxx", 8},
                          {R"("row0":"0,0,0,0,0","wilds":"1,1,1,1,1")", "xxxxx", {}},
                          {R"("row0":"0,0,0,7,0","wilds":"-1,1,1,-1,1")", "xxx..", {}}};
    ScriptedMachine game;
    for (const Case& win : cases) {
        // Without this the count below would include the offers of earlier cases.
        game.tasks().clear();
        game.play(std::string(win.spin) + "," + MIDDLE_LINE);
        game.wait(2 + SWEEP);
        // Skips the top row and the space behind it, which leaves the five cells of the middle
        // row.
        EXPECT_EQ(game.cellsWith(Figure::EFFECT_BOUNCE).substr(6, 5), win.middleRow) << win.spin;
        ASSERT_EQ(game.tasks().count(SPIN_SCORE_FIVE_IN_A_ROW), win.offered ? 1 : 0) << win.spin;
        if (win.offered) {
            // The index is written with two digits, so figure 8 is "08".
            EXPECT_EQ(game.tasks().last(LAUNCH_FEED_POPUP)["imageParams"]["%FIGURE_IDX%"].toText(),
                      "0" + std::to_string(*win.offered));
        }
    }
}

TEST(WinPresentation, ALoneBonusFadesTheMachineOutForTheMinigame) {
    ScriptedMachine game;
    int vibrations = 0;
    VibrationControllerImpl::getInstance().vibrated.connect(game.lifetime(), [&](double) { ++vibrations; });
    game.play(BONUS);
    game.wait(1.4);
    EXPECT_EQ(game.cellsWith(Figure::EFFECT_BOUNCE), "x.x.. ..... .x.x.");
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(game.waitForTask(MINIGAME_START, 0.7),
              game.object(R"("prize":900,"playablestages":4,"bet":20,"bonus_amount":4,"bonus":2,"skip_amount":200)"));
    game.wait(5);
    EXPECT_FALSE(game.isShown("MACHINE"));
    // DISABLE_UI is missing from the result because it was not sent: with no pay line to show, the
    // minigame starts without the long delay during which the controls are locked.
    EXPECT_THAT(game.tasks().orderOf({DISABLE_UI, MINIGAME_START, MINIGAME_BEGIN, ENABLE_UI}),
                testing::ElementsAre(MINIGAME_START, MINIGAME_BEGIN, ENABLE_UI));

    game.send(MINIGAME_END, {{"reward", 0}});
    game.wait(1.1);
    EXPECT_EQ(game.get("MACHINE")->alpha(), 1);
    EXPECT_EQ(game.machine().getFsmState(), SlotsMachine::STATE_REELS_READY);
}

TEST(WinPresentation, FreeSpinsWaitForABonusThatWasWonAmongThem) {
    ScriptedMachine game({.opening = R"("row0":"0,0,0,0,0","freespins":3)"});
    game.step(2);
    game.popups.back().popup->onClose();
    game.waitForTask(SPIN_START);
    game.finish(BONUS + "," + MIDDLE_LINE);
    // Drops the SPIN_START of the first free spin, so that the count further down can be 0.
    game.tasks().clear();
    // The pay line is shown first: after 5.9 seconds the controls are locked but the minigame is
    // still to come, and it follows within the next 0.3.
    game.wait(5.9);
    EXPECT_EQ(game.tasks().count(DISABLE_UI), 1);
    EXPECT_EQ(game.waitForTask(MINIGAME_START, 0.3)["prize"].toInt(), 900);
    // The series must wait however long the minigame lasts. Only MINIGAME_END releases the next
    // free spin.
    game.wait(10);
    EXPECT_EQ(game.tasks().count(SPIN_START), 0);
    game.send(MINIGAME_END, {{"reward", 0}});
    game.waitForTask(SPIN_START, 0.1);
}

TEST(WinPresentation, WithoutMinigamesABonusCountsAsSkipped) {
    ScriptedMachine game;
    Config::FLAG_USE_MINIGAME = false;
    game.play(BONUS);
    // The same 200 that the start payload of this bonus names as its skip_amount.
    EXPECT_EQ(game.waitForTask(MINIGAME_END)["reward"].toInt(), 200);
    EXPECT_EQ(game.player().getCoins(), 5000);
    EXPECT_EQ(game.tasks().count(MINIGAME_START), 0);
}

TEST(WinPresentation, LeavingDuringTheBonusDelayStartsNoMinigame) {
    ScriptedMachine game;
    game.play(BONUS + "," + MIDDLE_LINE);
    // DISABLE_UI marks the start of the delay, which lasts about six seconds, so the machine is
    // left in the middle of it. The ten seconds that follow would be enough for a forgotten timer
    // to fire.
    game.waitForTask(DISABLE_UI);
    game.goTo(SlotsFlow::STATE_MENU);
    game.wait(10);
    EXPECT_EQ(game.tasks().count(MINIGAME_START), 0);
}

} // namespace
} // namespace vespry
