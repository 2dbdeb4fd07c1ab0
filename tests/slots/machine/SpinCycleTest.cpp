/*
 * Plays whole spins on the real machine, from the stake to the final balance, with the test in the
 * server's place. A spin starts by hand, by auto spin or as a free spin; the answer then sets the
 * stops, and SPIN_END carries the result. The tests read the window, the balance and the recorded
 * tasks, and `stopTimes` turns the stop sounds into delays. Unless a test says otherwise, the
 * player holds 5000 coins and a spin costs 20 * 10 = 200.
 */
#include "ScriptedMachine.h"
#include "core/config/Config.h"
#include "engine/display/Image.h"
#include "slots/online/BetableMng.h"
#include "support/LogCapture.h"
#include "support/game/LoadedRules.h"

#include <gmock/gmock.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// Worth 5 + 20 = 25 times the bet on a line, which is 500 coins at a bet of 20.
const std::string WIN = R"("prizes":[{"betline":"betline5_0","prize":5},{"betline":"betline5_1","prize":20}])";
const std::string FREE_SPINS = R"("scatters":"0,0,0,-1,-1","freespins":2)";

/// After its delay a reel needs about this long to bring the stop in, give or take a row.
constexpr double ROLL_IN = 0.32;
// Widens each expected delay to both sides, as the way to the stop varies by up to about a row.
constexpr double SLACK = 0.11;

/// The delays in seconds from the answer to each stop, as told by its sound.
std::vector<double> stopTimes(ScriptedMachine& game, const std::string& members) {
    // The spin must already be under way: `finish` sends the answer at once, so this is the moment
    // of the answer. Each time has `ROLL_IN` taken off, which leaves the bare delay. `listening`
    // ends the connection when the function returns, before `times` could be written to again.
    const double start = game.clock().nowSeconds();
    std::vector<double> times;
    const Lifetime listening;
    game.messageCenter().sending.connect(listening, [&](Task task, const CNotificationData* data) {
        if (task == PLAY_SFX && (*data)["soundName"].toText() == "fx_reel_stop")
            times.push_back(game.clock().nowSeconds() - start - ROLL_IN);
    });
    game.finish(members);
    return times;
}

TEST(SpinCycle, OpensOnTheServersWindowAndBalances) {
    const std::string opening =
        R"("row0":"5,9,2,30,1","wilds":"1,-1,-1,-1,-1","coins":777,"xp":3,"powup":"powerup_04")";
    ScriptedMachine game({.opening = opening});
    EXPECT_EQ(game.shownWindow(), game.windowOf(game.object(opening)));
    EXPECT_EQ(game.player().getCoins(), 777);
    EXPECT_EQ(game.player().getXP(), 3);
    EXPECT_EQ(game.player().mNextPowerup, "powerup_04");
    // The middle reel and the machine have different parents, so both positions are turned into
    // global ones before they are compared.
    EXPECT_EQ(game.get("reel_2")->parent()->localToGlobal(game.get("reel_2")->position()).x,
              game.get("MACHINE")->localToGlobal({235, 0}).x);
}

TEST(SpinCycle, ALocalOrUselessOpeningWindowLeavesTheBalanceAlone) {
    const LogCapture log;
    for (const char* opening : {R"("ares":"content")", R"("coins":1)"}) {
        ScriptedMachine game({.opening = opening});
        EXPECT_EQ(game.player().getCoins(), 5000);
        // The second character tells the two openings apart: only the "ares" one puts a wild, 10,
        // in the middle row of the last reel. The other names coins but no window, and its balance
        // of 1 is ignored as well.
        EXPECT_EQ(game.shownWindow()[1][4] == 10, opening[1] == 'a');
    }
}

TEST(SpinCycle, TakesTheBetAndReportsTheWin) {
    ScriptedMachine game;
    game.tasks().clear();
    game.startSpin();
    // The second start falls into a running spin and takes no further stake: 5000 - 200 = 4800.
    game.startSpin();
    EXPECT_EQ(game.player().getCoins(), 4800);
    EXPECT_THAT(stopTimes(game, WIN), Pointwise(DoubleNear(SLACK), {1.5, 2.0, 2.5, 3.0, 3.5}));

    EXPECT_EQ(game.tasks().last(SPIN_END)["income"].toInt(), 500);
    EXPECT_EQ(game.player().getCoins(), 5300);
    // SPIN_END_JACKPOT is asked for as well, so its absence from the result shows that an ordinary
    // win does not send it.
    EXPECT_THAT(game.tasks().orderOf({RUN_REELS, SPIN_CREATED, SPIN_END_JACKPOT, SPIN_END}),
                ElementsAre(RUN_REELS, SPIN_CREATED, SPIN_END));
    EXPECT_EQ(game.cues(PLAY_MUSIC), "music_spin music_ambient");
    EXPECT_EQ(game.tasks().last(TRACK)["product_detail"].toText(), "20:10");
    // Tracks the 500 won, without taking off the stake.
    EXPECT_EQ(game.tasks().last(TRACK)["paidCurrencyDelta"].toInt(), 500);
}

TEST(SpinCycle, AJackpotPaysCoinsAndTheServersBalanceHolds) {
    ScriptedMachine game;
    game.send(SPIN_START, {{"isMaxbet", true}, {"lines", 10}, {"betAmount", 20}});
    // The prizes count as plain coins here, 5 + 20 = 25, and are not multiplied by the bet. The
    // 123 from the server then replaces whatever balance the machine has worked out.
    EXPECT_EQ(game.finish(WIN + R"(,"jackpotWin":true,"coins":123)")["income"].toInt(), 25);
    EXPECT_THAT(game.tasks().orderOf({SPIN_END_JACKPOT, SPIN_END}), ElementsAre(SPIN_END_JACKPOT, SPIN_END));
    EXPECT_EQ(game.player().getCoins(), 123);
    EXPECT_EQ(game.tasks().last(TRACK)["product_detail"].toText(), "max_bet");
}

TEST(SpinCycle, AnAnchoredReelStaysWhileTheOthersRunAgain) {
    ScriptedMachine game;
    // `anc` is the index of the anchored reel, counted from 0, and `row-1` has -1 in that place.
    // Each of the five reels sounds twice, hence ten stops.
    const std::string spin = R"("row0":"4,5,6,7,8","row-1":"1,1,-1,1,1","anc":2)";
    game.startSpin();
    EXPECT_EQ(stopTimes(game, spin).size(), 10u);
    EXPECT_EQ(game.shownWindow(), game.windowOf(game.object(spin)));
    EXPECT_EQ(game.cues(EFFECT_TEXTURE), "anchor");
    EXPECT_NEAR(game.tasks().last(EFFECT_TEXTURE)["beginPosition"]["x"].toNumber(),
                game.get("MACHINE")->localToGlobal({235, 0}).x, 0.01);

    // An ordinary spin afterwards must bring all five reels to new places, so nothing of the
    // anchor may remain.
    game.play(R"("twist":1)");
    EXPECT_EQ(game.shownWindow(), game.windowOf(game.object(game.STOPS)));
}

TEST(SpinCycle, StalledReelsRunOnAQuarterSecondApartAndTwiceAsFastDuringFreeSpins) {
    const std::string anchored = R"("row0":"4,5,6,7,8","row-1":"1,1,-1,1,1","anc":2)";
    for (const double share : {1.0, 0.5}) {
        SCOPED_TRACE(share);
        const bool isFree = share < 1;
        ScriptedMachine game({.opening = isFree ? R"("row0":"0,0,0,0,0","freespins":3)" : ScriptedMachine::STOPS});
        if (isFree) {
            // The opening free spins do not start until their popup has been shown and closed.
            game.step(2);
            game.popups.back().popup->onClose();
            game.waitForTask(SPIN_START);
        } else
            game.startSpin();
        const std::vector<double> times = stopTimes(game, anchored);
        ASSERT_EQ(times.size(), 10u);
        EXPECT_THAT(std::vector(times.begin(), times.begin() + 5),
                    Pointwise(DoubleNear(SLACK), {1.5 * share, 2.0 * share, 2.5 * share, 3.0 * share, 3.5 * share}));
        // The anchored reel brakes again in place the moment the others are released.
        const double release = times[5] + ROLL_IN;
        std::vector<double> finals;
        for (std::size_t stop = 6; stop < times.size(); ++stop)
            finals.push_back(times[stop] - release);
        // The delays grow by 0.25 for each reel from 1.5. The anchored reel's place in the row,
        // 2.0, is left out, so the step from the second to the third value is 0.5.
        EXPECT_THAT(finals, Pointwise(DoubleNear(SLACK), {1.5 * share, 1.75 * share, 2.25 * share, 2.5 * share}));
    }
}

TEST(SpinCycle, ARequestToBeReadyLetsTheSpinFinish) {
    ScriptedMachine game;
    for (const Task interruption : {SET_MACHINE_READY, MINIGAME_END}) {
        game.startSpin();
        // The offset of 1 makes the first reel miss its stop, so the spin has to pass through the
        // effects that correct it. The interruption is sent once while the reels run and once
        // during those effects.
        game.answer(game.object(R"("row0":"1,1,1,1,1","of":"1,0,0,0,0","coins":42)"));
        game.send(interruption, {{"reward", 0}});
        ASSERT_TRUE(game.waitUntil(
            [&] { return game.machine().getFsmState() == SlotsMachine::STATE_REELS_POST_SPIN_EFFECTS; }));
        game.send(interruption, {{"reward", 0}});
        EXPECT_EQ(game.waitForSpinEnd()["finalBalance"].toInt(), 42);
    }
}

TEST(SpinCycle, TakesOneAnswerASpinHoweverLate) {
    ScriptedMachine game;
    // Differs from the valid answer in its window, its anchor and its coins, so that any use of it
    // would show. It is sent before the spin, while the reels roll and after the end.
    const Value stray = game.object(R"("row0":"9,9,9,9,9","row-1":"1,1,1,1,1","anc":0,"coins":1)");
    game.answer(stray);
    game.startSpin();
    game.wait(60);
    game.answer(game.object(R"("row0":"2,2,2,2,2","coins":42)"));
    game.wait(2);
    game.answer(stray);
    game.waitForSpinEnd();
    game.answer(stray);
    game.wait(10);
    EXPECT_EQ(game.shownWindow(), game.windowOf(game.object(R"("row0":"2,2,2,2,2")")));
    EXPECT_EQ(game.player().getCoins(), 42);
    EXPECT_EQ(game.tasks().count(SPIN_CREATED), 1);
}

TEST(SpinCycle, AUselessAnswerStopsTheReelsOnNothingAndReturnsTheStake) {
    const LogCapture log;
    ScriptedMachine game;
    // This power-up pays the stake back after a loss. The balance must still come out at 5000, so
    // the stake is returned once and not a second time as a refund.
    game.usePowerup("powerup_06");
    for (const Value& answer :
         {Value(), Value("<html>"), Value(ValueList{1}), game.object(R"("row0":"1,2","coins":1)")}) {
        game.startSpin();
        game.answer(answer);
        EXPECT_EQ(game.waitForSpinEnd()["income"].toInt(), 0);
        EXPECT_EQ(game.player().getCoins(), 5000);
        for (const auto& first : game.shownWindow()) {
            // `first` and `second` are rows of the window, but the symbols compared belong to the
            // first and the second reel. None may occur on both, in whatever rows, so no line can
            // begin with a pair.
            for (const auto& second : game.shownWindow())
                EXPECT_NE(first[0], second[1]);
        }
    }
}

TEST(SpinCycle, SurvivesAbsurdValues) {
    ScriptedMachine game;
    // Covers a negative stop, one too large for 32 bits, text and an empty entry, then rows, a
    // reel and a bet line that do not exist, and a prize that is no object.
    game.play(R"("row0":"-7,99999999999,x,,3","of":"2000000000,-2000000000","wilds":"7,-9","anc":77,"row-1":"-5",
                 "freespins":-4,"coins":"lots","prizes":[{"betline":"nowhere","prize":1},7])");
    // Leaves time for the lines and free spins that such an answer might set off. The ordinary
    // spin below then proves that the machine is not stuck.
    game.wait(7);
    EXPECT_EQ(game.drawnLines().find("nowhere"), std::string::npos);
    EXPECT_EQ(game.visit().freeSpins, 0);
    game.play();
    EXPECT_EQ(game.shownWindow(), game.windowOf(game.object(game.STOPS)));
}

TEST(SpinCycle, ASeriesOfFreeSpinsWaitsForItsPopupAndRunsFast) {
    ScriptedMachine game;
    game.play(FREE_SPINS);
    game.tasks().clear();
    game.wait(6);
    ASSERT_EQ(game.popups.size(), 1u);
    EXPECT_EQ(game.tasks().count(SPIN_START), 0);

    game.popups[0].popup->onClose();
    const Value freeSpin = game.waitForTask(SPIN_START);
    EXPECT_TRUE(freeSpin["freespin"].truthy());
    EXPECT_EQ(freeSpin["coins"].toInt(), game.visit().betCoins);
    EXPECT_TRUE(freeSpin["betAmount"].isNone());
    EXPECT_THAT(stopTimes(game, FREE_SPINS), Pointwise(DoubleNear(SLACK), {0.75, 1.0, 1.25, 1.5, 1.75}));
    // Two were won, one is being played and its answer adds two more: 2 - 1 + 2 = 3.
    EXPECT_EQ(game.visit().freeSpins, 3);
    for (int left = 3; left > 0; --left) {
        game.waitForTask(SPIN_START);
        game.finish();
    }
    game.wait(6);
    // One start before the loop and three in it. The free spins won along the way join the series
    // without a second popup, and none of them costs a stake, so the balance stays at 4800.
    EXPECT_EQ(game.tasks().count(SPIN_START), 4);
    EXPECT_EQ(game.popups.size(), 1u);
    EXPECT_EQ(game.player().getCoins(), 4800);
    EXPECT_EQ(game.cues(PLAY_MUSIC), "music_ambient music_spin_fast music_ambient");
}

TEST(SpinCycle, FreeSpinsThatTheMachineOpensWithWaitForTheirPopup) {
    ScriptedMachine game({.opening = R"("row0":"0,0,0,0,0","freespins":2)"});
    game.wait(6);
    ASSERT_EQ(game.popups.size(), 1u);
    EXPECT_EQ(game.tasks().count(SPIN_START), 0);
    game.popups[0].popup->onClose();
    EXPECT_TRUE(game.waitForTask(SPIN_START)["freespin"].truthy());
    game.finish();
    // The second spin of the series follows by itself; the popup is needed just once.
    game.waitForTask(SPIN_START);
    EXPECT_EQ(game.popups.size(), 1u);
}

TEST(SpinCycle, FreeSpinsWhosePopupNeverComesStartWithoutIt) {
    ScriptedMachine game({.opening = R"("row0":"0,0,0,0,0","freespins":1)"});
    game.step(2);
    game.popups.back().popup->onClose();
    game.waitForTask(SPIN_START);
    game.finish();
    // One series has already run with its popup, so emptying the list makes the later check speak
    // for the second series alone.
    game.popups.clear();

    game.send(ACTION_DISABLE_CELEBRATIONS, {{"disable", true}});
    game.play(FREE_SPINS + "," + WIN);
    game.waitForTask(SPIN_START);
    EXPECT_TRUE(game.popups.empty());
    EXPECT_EQ(game.cues(EFFECT_TEXTURE), "");
}

TEST(SpinCycle, AutoSpinWarnsOnceAndThenPlaysUntilTheCoinsAreGone) {
    ScriptedMachine game;
    game.player().setCoins(1001);
    game.visit().autoSpin = true;
    const Value autoSpin = game.waitForTask(SPIN_START);
    EXPECT_EQ(autoSpin["betAmount"].toInt(), 20);
    EXPECT_EQ(autoSpin["coins"].toInt(), 20);
    // A balance of 1001 let the auto spin start, while 1000 brings the warning and switches it
    // off. Switched on again below, it plays with even less and no longer asks.
    game.finish(R"("coins":1000)");
    game.waitForTask(OPEN_AUTOSPIN_WARNING);
    EXPECT_FALSE(game.visit().autoSpin);

    game.player().setCoins(70);
    game.visit().autoSpin = true;
    // 70 coins pay for three lines at 20 each. The 10 that are left cannot pay for one, so the
    // next attempt asks for a purchase, with auto spin still on.
    EXPECT_EQ(game.waitForTask(SPIN_START)["lines"].toInt(), 3);
    game.finish();
    game.waitForTask(PURCHASE_USER_NOT_ENOUGH_COINS);
    EXPECT_TRUE(game.visit().autoSpin);
}

TEST(SpinCycle, PowerupsChangeWhatASpinPays) {
    struct Case {
        const char* powerup;
        bool wins;
        int income;
        int multiplier;
    };
    // powerup_04 always multiplies by 5, and powerup_06 turns a loss into a refund of the 200
    // staked. powerup_07 climbs from 2 to 4 with each win in a row and stays there; a loss drops
    // it to 1, and the next win begins at 2 again.
    const Case cases[] = {{"powerup_04", true, 500, 5}, {"powerup_04", false, 0, 5},  {"powerup_06", false, 200, 1},
                          {"powerup_06", true, 500, 1}, {"powerup_07", true, 500, 2}, {"powerup_07", true, 500, 3},
                          {"powerup_07", true, 500, 4}, {"powerup_07", true, 500, 4}, {"powerup_07", false, 0, 1},
                          {"powerup_07", true, 500, 2}};
    ScriptedMachine game;
    game.tasks().clear();
    for (const Case& spin : cases) {
        game.usePowerup(spin.powerup);
        const double before = game.player().getCoins();
        // The harmless member lets the prizes be added after a comma.
        const Value end = game.play(R"("xp":0)" + (spin.wins ? "," + WIN : ""));
        EXPECT_EQ(end["income"].toInt(), spin.income) << spin.powerup;
        EXPECT_EQ(end["incomeMult"].toInt(), spin.multiplier) << spin.powerup;
        EXPECT_EQ(end["refunded"].truthy(), !spin.wins && spin.income > 0);
        // `income` does not include the multiplier. The first case ends on 5000 - 200 + 500 * 5 =
        // 7300.
        EXPECT_EQ(game.player().getCoins(), before - 200 + spin.income * spin.multiplier);
    }
    EXPECT_EQ(game.cues(PLAY_MUSIC), "");
}

TEST(SpinCycle, TurboAndSkullLastUntilThePowerupEnds) {
    ScriptedMachine game;
    game.usePowerup("powerup_08");
    game.startSpin();
    // `stopTimes` takes off the full `ROLL_IN` even at double speed, so the tolerance is as wide
    // as that.
    EXPECT_NEAR(stopTimes(game, "").back(), 3.5 / 2, ROLL_IN);
    game.endPowerup();

    LoadedRules::change("powerupDefinitions", "powerup_01", R"(effect="skull")");
    game.usePowerup("powerup_01");
    // 11 stands in the wild's place while the power-up lasts, over more than one spin, and 10
    // returns once it has ended.
    for (const int symbol : {11, 11, 10}) {
        if (symbol == 10)
            game.endPowerup();
        game.wait(1);
        game.play(R"("wilds":"1,-1,-1,-1,-1")");
        EXPECT_EQ(game.shownWindow()[1][0], symbol);
    }
}

TEST(SpinCycle, TheBackgroundBurnsDuringAPowerupEvenRightAfterAnother) {
    ScriptedMachine game;
    const auto background = game.get<Image>("slots_bg");
    const TexturePtr normal = background->texture();
    game.usePowerup("powerup_01");
    EXPECT_EQ(game.cues(EFFECT_PARTICLE_SYSTEM), "ps_fire");
    game.endPowerup();
    // The second power-up begins while the background is still on its way back from the first.
    // Three seconds later that return would long be complete, so the burning texture shows that it
    // was called off.
    game.wait(0.5);
    game.usePowerup("powerup_01");
    game.wait(3);
    EXPECT_NE(background->texture(), normal);
    EXPECT_EQ(background->alpha(), 0.5);

    game.endPowerup();
    game.wait(2.1);
    EXPECT_EQ(background->texture(), normal);
    EXPECT_EQ(background->alpha(), 1);
}

TEST(SpinCycle, TheTutorialAnswersItsOwnSpins) {
    ScriptedMachine game;
    game.send(ACTION_SET_TUTORIAL_MODE, {{"value", true}});
    game.startSpin();
    game.startSpin();
    // No answer is sent here: the tutorial supplies the spin itself. Two starts still make a
    // single spin and take one stake.
    const auto first = game.waitForSpinEnd()["spin"].as<TutorialSpin>();
    ASSERT_TRUE(first);
    EXPECT_THAT(game.shownWindow()[1], testing::ElementsAreArray(first->frow1));
    EXPECT_EQ(game.tasks().count(SPIN_CREATED), 1);
    EXPECT_EQ(game.player().getCoins(), 4800 + 20 * first->prizes.at(0));
}

TEST(SpinCycle, ARealMoneyMachineBetsThroughItsService) {
    ScriptedMachine game({.sku = "010"});
    Config::USE_BETABLE = true;
    game.setBet("bet_1", 2);
    game.startSpin();
    EXPECT_EQ(game.tasks().last(START_BETABLE_BET)["wager"].toText(), "2.00");
    // A line is sent as the row it crosses on each reel: the first runs along the middle row, the
    // second along the top one.
    EXPECT_EQ(game.tasks().last(START_BETABLE_BET)["payLines"].toText(), "[[1,1,1,1,1],[0,0,0,0,0]]");

    // The bet is stored before `answer` announces it. The quoted "4" is read as a number. Payline
    // [0] names a row and not an index, so the win belongs to betline5_1, and a win without a
    // payline counts as the scatter.
    BetableMng::getInstance()->bet = R"({"payout":"1.50","window":[["4",4,4,1,2],[9,9,9,9,0],[1,2,3,5,6]],
        "outcomes":[{"outcome":"loss","payline":[1]},{"outcome":"win","payline":[0]},{"outcome":"win"}]})";
    game.answer("betable");
    const Value end = game.waitForSpinEnd();
    EXPECT_EQ(end["income"].toNumber(), 1.5);
    EXPECT_THAT(end["spin"].as<Spin>()->winningLines, ElementsAre("betline5_1", "scatter"));
    EXPECT_THAT(game.shownWindow()[0], ElementsAre(4, 4, 4, 1, 2));
    EXPECT_EQ(game.visit().freeSpins, 10);
    // The real-money bet leaves the coins untouched.
    EXPECT_EQ(game.player().getCoins(), 5000);

    game.wait(4);
    game.popups.back().popup->onClose();
    game.waitForTask(START_CREDIT_SYSTEM_BETABLE_BET);
    // This answer has no window, yet the reels must still come to a stop and the spin must end.
    BetableMng::getInstance()->betCreditSystem = R"({"payout":"0.00"})";
    game.answer("betable");
    game.waitForSpinEnd();
    EXPECT_THAT(game.shownWindow()[0], ElementsAre(5, 9, 0, 6, 6));
    EXPECT_EQ(game.tasks().count(GET_BETABLE_CREDIT_WALLET), 1);
}

} // namespace
} // namespace vespry
