/*
 * Checks the arithmetic behind the prizes of a stage game: how a prize is split into growing
 * stages, how many stages can pay, and what the items that weren't picked show. The split is
 * tested by a table of cases and by a sweep over many small prizes, the decoys by drawing many of
 * them from a seeded generator.
 */
#include "slots/minigames/MGUtils.h"

#include "base/Numbers.h"
#include "base/Random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace vespry {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;

// Starts from -1, so an entry that the split forgets to write shows up.
std::vector<int> splitOver(int tableSize, int stages, double prize) {
    std::vector<int> table(tableSize, -1);
    MGUtils::splitPrizeIntoStages(table, stages, prize);
    return table;
}

TEST(MGUtilsTest, SharesThePrizeOutInGrowingStages) {
    // Stage n of 5 gets n fifteenths, rounded down, and the last takes what is left: 1000 gives
    // 66, 133, 200, 266 and then 1000 - 665 = 335.
    const struct {
        int stages;
        double prize;
        std::vector<int> table;
    } cases[] = {
        {5, 1000, {66, 133, 200, 266, 335}},
        {9, 1000, {66, 133, 200, 266, 335}},
        {5, 1000 / 3.0, {22, 44, 66, 88, 113}},
        {3, 1000, {166, 333, 501, 0, 0}},
        {1, 70.9, {70, 0, 0, 0, 0}},
        {-2, 70, {70, 0, 0, 0, 0}},
        {5, 3, {1, 1, 1, 0, 0}},
        {5, 4.5, {1, 1, 1, 1, 0}},
        {5, 0, {0, 0, 0, 0, 0}},
        {5, NOT_A_NUMBER, {0, 0, 0, 0, 0}},
    };
    for (const auto& [stages, prize, table] : cases)
        EXPECT_EQ(splitOver(5, stages, prize), table) << prize << " over " << stages;
}

TEST(MGUtilsTest, EveryPrizedStagePaysAndTogetherTheyPayTheWholePrize) {
    for (int wanted = 1; wanted <= 7; ++wanted) {
        for (double prize = 1; prize < 60; prize += 0.5) {
            const std::vector<int> table = splitOver(7, wanted, prize);
            // Each paid stage needs at least 1, so a prize of 3 over 5 stages pays only 3 of them.
            const int prized = MGUtils::countPrizedStages(wanted, prize);
            EXPECT_THAT(std::vector(table.begin(), table.begin() + prized), Each(Gt(0))) << prize << " over " << wanted;
            EXPECT_EQ(std::ranges::count(table, 0), 7 - prized);
            EXPECT_EQ(std::reduce(table.begin(), table.end()), toInt(prize));
        }
    }
}

TEST(MGUtilsTest, DecoysHoldTheStoppersAskedForAndOtherwiseResembleThePrize) {
    // The fixed seed makes the extremes and the share below repeatable.
    SeededRandom random(7);
    std::vector<int> values;
    for (int round = 0; round < 500; ++round) {
        for (int zeros = 0; zeros <= 4; ++zeros) {
            const std::vector<int> prizes = MGUtils::buildOtherPrizes(5, zeros, 0, 66, random);
            ASSERT_EQ(std::ranges::count(prizes, 0), zeros);
            std::ranges::remove_copy(prizes, std::back_inserter(values), 0);
        }
        ASSERT_THAT(MGUtils::buildOtherPrizes(5, 3, 3, 66, random), ElementsAre(0, 0, 0, Gt(0)));
        ASSERT_THAT(MGUtils::buildOtherPrizes(3, 1, 3, 66, random), ElementsAre(0, Gt(0)));
    }

    EXPECT_EQ(std::ranges::min(values), 36);
    EXPECT_EQ(std::ranges::max(values), 145);
    // A quarter is high, and four fifths of those lie above the low band.
    const double aboveLowBand = std::ranges::count_if(values, [](int value) { return value > 108; });
    // A quarter times four fifths is 0.2. The count is held as a double, so this isn't a
    // whole-number division.
    EXPECT_NEAR(aboveLowBand / values.size(), 0.2, 0.02);
}

} // namespace
} // namespace vespry
