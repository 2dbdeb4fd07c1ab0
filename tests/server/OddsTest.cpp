/*
 * Holds the shipped rules to their promises. Single lines and forced windows are checked by
 * example, the machines' odds by exact calculation, and that calculation in turn by simulations
 * with a fixed seed, which give the same result on each run. The rest covers the scripted
 * tutorial, the list of offline spins and the errors for damaged rule files. Tests that change a
 * machine or the rules work on a copy, since shippedRules() serves them all.
 */
#include "server/odds/Odds.h"
#include "ClientView.h"
#include "OfflineSpins.h"
#include "ServerFixture.h"
#include "base/Json.h"
#include "base/Random.h"
#include "server/ServerError.h"
#include "server/game/Tutorial.h"
#include "server/odds/Spin.h"
#include "server/rules/RulesFile.h"
#include "server/storage/DataDirectory.h"

#include <set>

namespace vespry::server {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(OddsTest, ALinePaysItsRunOrItsLeadingWildsWhicheverIsMore) {
    // 10 is the wild, 9 the scatter and 11 the bonus symbol. Three leading wilds pay 100 by
    // themselves, as the row with two scatters shows, but with two 8s they make five 8s for 1000.
    // In {10, 10, 10, 10, 3} the four wilds bring 1000, more than the 100 for five 3s. A run has
    // to begin on the first reel, so {1, 8, 8, 8, 8} pays nothing.
    const std::vector<std::pair<PerReel<int>, int>> cases{
        {{8, 8, 8, 1, 8}, 50},       {{1, 8, 8, 8, 8}, 0},         {{8, 8, 1, 8, 8}, 0},
        {{10, 3, 10, 3, 3}, 100},    {{10, 10, 10, 0, 0}, 100},    {{10, 10, 10, 8, 8}, 1000},
        {{10, 10, 10, 10, 3}, 1000}, {{10, 10, 10, 10, 10}, 2500}, {{9, 9, 9, 9, 9}, 0},
        {{10, 11, 11, 11, 0}, 0},    {{10, 10, 10, 9, 9}, 100},    {{0, 0, 9, 0, 0}, 0}};
    for (const auto& [symbols, prize] : cases)
        EXPECT_EQ(evaluateLine(shippedRules().machines.get("000"), symbols).prize, prize)
            << testing::PrintToString(symbols);
}

/// What the pay table and the tutorial tell the player: three or more bonus symbols, or scatters, anywhere on the
/// reels are enough. They need neither a pay line, nor the first reel, nor reels side by side, nor one row.
TEST(OddsTest, BonusSymbolsAndScattersCountOnAnyThreeReelsWhereverTheyStand) {
    struct Case {
        bool bonus;
        PerReel<double> chances;
        bool wins;
    };
    const std::vector<Case> cases{{true, {0, 1, 0, 1, 1}, true},  {true, {1, 0, 1, 0, 1}, true},
                                  {true, {1, 1, 1, 1, 1}, true},  {true, {0, 1, 0, 0, 1}, false},
                                  {false, {0, 1, 0, 1, 1}, true}, {false, {1, 0, 1, 0, 1}, true},
                                  {false, {1, 0, 0, 0, 1}, false}};
    for (const auto& [bonus, chances, wins] : cases) {
        SCOPED_TRACE(testing::Message() << (bonus ? "bonus on " : "scatters on ") << testing::PrintToString(chances));
        // Coral Cove, with the one special symbol on the chosen reels in every spin and nowhere else.
        Machine machine = shippedRules().machines.get("002");
        machine.wild.chances = machine.scatter.chances = machine.bonus.chances = {};
        (bonus ? machine.bonus : machine.scatter).chances = chances;
        SeededRandom random(7);
        bool offEveryLine = false;
        for (int spin = 0; spin < 40; ++spin) {
            // A new state for each spin, so that free spins won earlier do not carry over.
            SpinState state;
            const SpinResult result = playSpin(shippedRules(), {machine, {machine.lineCount(), 20}}, state, random);
            const SpecialRows& shown = bonus ? result.window.bonus : result.window.scatters;
            // A chance of 1 shows the symbol in each spin and a chance of 0 in none, so the count
            // is known beforehand.
            ASSERT_EQ(shown.count(), std::ranges::count(chances, 1.0));
            EXPECT_EQ((bonus ? result.bonusPrize : result.freeSpinsWon) > 0, wins);
            // A line holds the symbols if it passes through the row of each one shown; reels
            // without a symbol do not matter.
            offEveryLine |= std::ranges::none_of(machine.lines, [&](const PayLine& line) {
                for (int reel = 0; reel < REELS; ++reel) {
                    if (shown.rows[reel] != SpecialRows::NONE && shown.rows[reel] != line.rows[reel])
                        return false;
                }
                return true;
            });
        }
        // Among the winning spins is one whose symbols lie on none of the lines.
        EXPECT_TRUE(offEveryLine || !wins);
    }
}

TEST(OddsTest, EveryMachineKeepsToTheTargets) {
    for (const auto& [sku, machine] : shippedRules().machines) {
        SCOPED_TRACE(sku);
        const ExactOdds odds = ExactOdds::of(machine);
        // The jackpot's share of the stake lowers the upper bound: a share of 0.01 would leave a
        // band from 0.94 to 0.95.
        EXPECT_THAT(odds.total(), AllOf(Ge(0.94), Le(0.96 - machine.jackpot.stakeShare)));
        // The chance turned over is the mean number of spins between two starts, here 60 to 150.
        EXPECT_THAT(1 / odds.freeSpinsChance, AllOf(Ge(60), Le(150)));
        EXPECT_THAT(1 / odds.bonusChance, AllOf(Ge(60), Le(150)));
        EXPECT_THAT(SimulatedOdds::of(shippedRules(), machine, 3000, 1).hits.mean(), AllOf(Ge(0.25), Le(0.45)));
        // Seven stages need 28 coins between them, also on one line at the lowest bet.
        for (const BonusCourse& course : machine.bonusCourses)
            EXPECT_GE(course.prize * shippedRules().bets.get("bet_12"), 28);
    }
}

TEST(OddsTest, EveryBonusGameCanEndBeforeAndAtItsLastStage) {
    const OrderedMap<std::size_t> STAGES{{"narrative", 5}, {"parallax", 7}, {"horizontal_parallax", 7}};
    // Every course has a weight, so that each count of stages up to the last is drawn now and then.
    std::set<std::string> seen;
    // Read from the file itself, because it names the game of each machine.
    for (const XmlNode& entry : readXmlFile(sourceData() / "rules/machineDefinitions.xml").children) {
        const std::string game = entry.attribute("minigame");
        if (!STAGES.contains(game))
            continue;
        seen.insert(game);
        const Machine& machine = shippedRules().machines.get(entry.attribute("sku"));
        EXPECT_EQ(machine.bonusCourses.size(), STAGES.get(game)) << machine.sku << ' ' << game;
    }
    // Without this the test would pass even if no machine had one of these games.
    EXPECT_EQ(seen.size(), STAGES.size());
}

TEST(OddsTest, TheExactOddsLieWithinTheBandOfASeededSimulation) {
    constexpr double ERRORS = 3.3; // 99.9 %
    std::set<std::string> mechanics;
    for (const auto& [sku, machine] : shippedRules().machines) {
        // One machine stands for each mechanic, the first in the list, which saves long
        // simulations.
        if (!mechanics.insert(machine.mechanic).second)
            continue;
        SCOPED_TRACE(sku);
        const ExactOdds exact = ExactOdds::of(machine);
        const SimulatedOdds played = SimulatedOdds::of(shippedRules(), machine, 100'000, 2);
        EXPECT_NEAR(played.lines.mean(), exact.lines, ERRORS * played.lines.error());
        // The jackpot is taken out of the exact total, as the simulated total does not contain it.
        EXPECT_NEAR(played.total.mean(), exact.total() - exact.jackpot, ERRORS * played.total.error());
        EXPECT_NEAR(played.freeSpinsStarts.mean(), exact.freeSpinsChance, ERRORS * played.freeSpinsStarts.error());
        EXPECT_NEAR(played.bonusStarts.mean(), exact.bonusChance, ERRORS * played.bonusStarts.error());
        // A wide band would agree with nearly anything. The limit asks for a standard error below
        // about 0.009, since 0.03 / 3.3 is 0.0091.
        EXPECT_LT(ERRORS * played.lines.error(), 0.03) << "the band is too wide to show anything";
    }
}

TEST(OddsTest, EveryPowerupIsWorthSomething) {
    for (const auto& [sku, powerup] : shippedRules().powerups) {
        const Estimate gain = simulatePowerup(shippedRules(), shippedRules().machines.get("000"), sku, 300, 1);
        // The gain must lie more than three standard errors above zero, so that chance alone
        // hardly explains it.
        EXPECT_GT(gain.mean(), 3 * gain.error()) << sku;
    }
}

TEST(OddsTest, TheJackpotGoesByTheStakeAndIsLeftOutOfFreeAndMultipliedSpins) {
    const Machine& machine = shippedRules().machines.get("000");
    // The chance of a jackpot grows with the stake: stake times payback over the average amount.
    // This is the stake at which it reaches 1; an average of 100,000 and a payback of 0.02 would
    // give 5,000,000.
    const Coins certainStake = std::llround(machine.jackpot.averageAmount() / machine.jackpot.payback);
    SeededRandom random(1);
    const auto winsIn1000 = [&](Coins stake, const SpinState& before) {
        int wins = 0;
        for (int i = 0; i < 1000; ++i) {
            // Copied for each spin, so a powerup with one spin left is in force in all thousand.
            SpinState state = before;
            // 777 is the jackpot on offer, and a win must pay just that.
            wins += playSpin(shippedRules(), {machine, {10, stake / 10}, 777}, state, random).jackpotWon == 777;
        }
        return wins;
    };
    // A quarter of the certain stake wins in about 250 of 1000 spins. The standard deviation is
    // near 14, so 50 leaves room for more than three of them.
    EXPECT_NEAR(winsIn1000(certainStake / 4, {}), 250, 50);
    // Not every powerup shuts the jackpot out: with this one it is still won in each spin.
    EXPECT_EQ(winsIn1000(certainStake, {.powerup = "powerup_06", .powerupSpinsLeft = 1}), 1000);
    for (const SpinState& state : {SpinState{.freeSpins = 1}, {0, "powerup_01", 1}, {0, "powerup_07", 1}})
        EXPECT_EQ(winsIn1000(certainStake, state), 0) << state.powerup;
}

TEST(TutorialSpinsTest, TheScriptedPrizesAreThoseThatTheSymbolsWin) {
    GameRules rules = shippedRules();
    EXPECT_THAT(checkTutorial(rules), testing::IsEmpty());
    // Two faults in two different spins, so two complaints are due: the check must not stop at the
    // first.
    rules.tutorial.front().prizes.set("betline5_1", 4);
    rules.tutorial.back().bonusPrize = 60;
    EXPECT_EQ(checkTutorial(rules).size(), 2u);
}

TEST(TutorialSpinsTest, AreBookedAsTheClientBooksThem) {
    GameRules rules = shippedRules();
    rules.tutorial = {{.lines = 5, .bet = 20, .prizes = {{"a", 20}}},
                      {.lines = 10, .bet = 20, .firesPowerup = true, .prizes = {{"a", 4}, {"b", 1}}},
                      {.lines = 10, .bet = 20, .bonusPrize = 60}};
    Player player;
    replayTutorial(rules, player, [](const Level&) {});
    // The stakes are 5 * 20 + 10 * 20 + 10 * 20 = 500. The first spin pays 20 * 20 = 400, the
    // second (4 + 1) * 20 = 100, doubled by its powerup, and the bonus 60 * 20 = 1200. The
    // experience equals the coins staked.
    EXPECT_EQ(player.coins, -500 + 400 + 2 * 100 + 1200);
    EXPECT_EQ(player.xp, 500);
    EXPECT_THAT(player.powerups, testing::IsEmpty());
}

TEST(OfflineSpinsTest, TheShippedListIsUpToDateAndItsWinsShowOnEveryMachine) {
    const auto file = sourceData() / "userdata/spins.xml";
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts in full on a mismatch.
    EXPECT_TRUE(readFile(file) == offlineSpins(shippedRules())) << "write it again: see docs/odds.md";
    const XmlNode list = readXmlFile(file);
    ASSERT_EQ(list.child("Game")->children.size(), 24u);
    for (const XmlNode& element : list.child("Game")->children) {
        const Value spin = *Json::parse(element.text);
        // One list serves all machines, though their strips differ, so the wins must read the same
        // on each of them with all its lines in play.
        for (const auto& [sku, machine] : shippedRules().machines) {
            // Spins that win the jackpot are left out of the comparison.
            if (!spin.has("jackpotWin")) {
                EXPECT_EQ(spin["prizes"].list(), visibleWins(machine, spin, machine.lineCount())) << sku << spin;
            }
        }
    }
}

TEST(RulesReaderTest, AFaultyFileIsNamed) {
    struct Damage {
        std::string file;
        std::string from;
        std::string to;
    };
    const TempDirectory data;
    // The whole directory is copied, since readRules() needs the other files sound for the damaged
    // one to be what it reports.
    std::filesystem::copy(sourceData(), data.path(), std::filesystem::copy_options::recursive);
    // Each row breaks one thing: a missing end tag, a name that leads nowhere, a number out of
    // range, one entry too many, a word in place of a number or a renamed attribute.
    for (const auto& [file, from, to] :
         std::vector<Damage>{{"rules/betDefinitions.xml", "</Definitions>", ""},
                             {"rules/machineDefinitions.xml", "mechanic_steady", "mechanic_lost"},
                             {"rules/machineDefinitions.xml", "availableLines=\"10\"", "availableLines=\"11\""},
                             {"rules/mechanicDefinitions.xml", "wildChances=\"", "wildChances=\"0.1,"},
                             {"rules/reelDefinitions.xml", " sequence=\"", " sequence=\"12,"},
                             {"rules/lineDefinitions.xml", "1,1,1,1,1", "1,1,3,1,1"},
                             {"rules/prizeDefinitions.xml", "ocurrences=\"5\"", "ocurrences=\"6\""},
                             {"rules/levelDefinitions.xml", "minWinnings=\"1160\"", "minWinnings=\"many\""},
                             {"rules/scratchCardDefinitions.xml", "rewardSequence", "sequence"},
                             {"tutorial/tutorial_spins_new.xml", "\"lines\"", "\"rows\""}}) {
        const std::string sound = readFile(sourceData() / file);
        // If the text to replace were not in the file, the copy would stay sound, nothing would be
        // thrown and the row would fail, so a row cannot go stale unnoticed.
        data.write(file, replaceAll(sound, from, to));
        // The message has to hold the file's name; its directory is not asked for.
        EXPECT_THAT([&] { readRules(data.path()); },
                    testing::ThrowsMessage<ServerError>(testing::HasSubstr(split(file, "/").back())))
            << to;
        // Puts the sound text back, or the next row would meet two damaged files.
        data.write(file, sound);
    }
}

} // namespace
} // namespace vespry::server
