#include "slots/controls/BetSelector.h"
#include "base/Xml.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/rules/BetDefinition.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace vespry {
namespace {

constexpr int TARGET_SPINS = 15;

struct Choice {
    std::vector<int> bets;
    int defaultBet;
    int lines;
    double money;
    int bet;
    int betLines;
};

void PrintTo(const Choice& choice, std::ostream* out) {
    *out << choice.money << " for " << choice.lines << " lines";
}

class InitialBet : public testing::TestWithParam<Choice> {
protected:
    /// Bets named after their values.
    void offer(const std::vector<int>& values) {
        for (const int value : values) {
            const auto bet = create<BetDefinition>();
            bet->fromXml(Xml::parse(fmt::format(R"(<Definition sku="bet_{0}" value="{0}"/>)", value), "bets"));
            state.betDefs.push_back(bet);
        }
    }

    MachinePersistence state;
};

// The player starts at the top bet when its coins last that many spins there, at the default bet when they last there,
// and otherwise lower, on fewer lines once the lowest bet does not last either.
TEST_P(InitialBet, LastsTheTargetNumberOfSpins) {
    const Choice& choice = GetParam();
    offer(choice.bets);
    BetSelector bets(state, choice.lines);
    bets.chooseForMoney(fmt::format("bet_{}", choice.defaultBet), choice.money, TARGET_SPINS);
    EXPECT_EQ(state.betCoins, choice.bet);
    EXPECT_EQ(state.betSku, fmt::format("bet_{}", choice.bet));
    EXPECT_EQ(state.betLines, choice.betLines);

    bets.chooseForTutorial(fmt::format("bet_{}", choice.defaultBet));
    const bool offered = std::ranges::count(choice.bets, choice.defaultBet) > 0;
    EXPECT_EQ(state.betCoins, offered ? choice.defaultBet : choice.bets.front())
        << "the tutorial plays the default bet whatever the money";
    EXPECT_EQ(state.betLines, 5);
}

const std::vector<int> COIN_BETS{10, 20, 200, 500, 1000};
// In pence, and the money with them.
const std::vector<int> PENNY_BETS{1, 2, 5};

const Choice CHOICES[] = {
    {COIN_BETS, 500, 10, 150'000, 1000, 10},
    {COIN_BETS, 500, 10, 149'999, 500, 10},
    {COIN_BETS, 500, 10, 75'000, 500, 10},
    {COIN_BETS, 500, 10, 40'000, 200, 10},
    {COIN_BETS, 500, 10, 2'000, 10, 10},
    {COIN_BETS, 500, 10, 1'000, 10, 6},
    {COIN_BETS, 500, 10, 100, 10, 1},
    // Never a bet between the default and the top.
    {COIN_BETS, 20, 10, 50'000, 20, 10},
    // A default bet that is not on offer stands for the lowest.
    {COIN_BETS, 300, 10, 75'000, 10, 10},
    {PENNY_BETS, 2, 20, 1'500, 5, 20},
    {PENNY_BETS, 2, 20, 1'499, 2, 20},
    {PENNY_BETS, 2, 20, 600, 2, 20},
    {PENNY_BETS, 2, 20, 500, 1, 20},
    {PENNY_BETS, 2, 20, 200, 1, 13},
};

INSTANTIATE_TEST_SUITE_P(CoinsAndPence, InitialBet, testing::ValuesIn(CHOICES));

} // namespace
} // namespace vespry
