/*
 * Works out what a machine pays back in two ways: exactly, from the chances of each reel, and by
 * playing many spins from a seed. The exact way goes through every possible line and through how
 * many reels show the scatter or bonus symbol. The simulations send one `SpinState` through
 * `playSpin` again and again, so free spins carry over from spin to spin. Simulated amounts are
 * divided by the total bet, which makes machines with different numbers of lines comparable.
 */
#include "server/odds/Odds.h"

#include "base/Random.h"
#include "server/odds/Spin.h"

#include <cmath>

namespace vespry::server {
namespace {

using SymbolChances = std::array<double, SYMBOLS>;
using CountChances = std::array<double, REELS + 1>;

/// How likely one cell of the reel is to show each symbol; it is the same for all three rows.
SymbolChances cellChances(const Machine& machine, int reel) {
    // A special symbol's chance is for the whole reel, so one cell gets a third of it. If the
    // three have 0.06 each, a cell shows each with 0.02, and 0.94 is left for the strip. On a
    // strip of 40, a symbol that occurs 4 times then gets 4 * 0.94 / 40 = 0.094.
    SymbolChances chances{};
    double uncovered = 1;
    for (const SpecialSymbol* special : {&machine.wild, &machine.scatter, &machine.bonus}) {
        chances[special->symbol] += special->chances[reel] / ROWS;
        uncovered -= special->chances[reel] / ROWS;
    }
    for (const int symbol : machine.strips[reel])
        chances[symbol] += uncovered / machine.stripLength(reel);
    return chances;
}

/// The mean prize of a line whose first `reel` symbols are given, over all the ways in which it can go on.
double meanPrize(const Machine& machine, const PerReel<SymbolChances>& chances, PerReel<int>& symbols, int reel) {
    if (reel == REELS)
        return evaluateLine(machine, symbols).prize;
    double mean = 0;
    // The array is shared by all depths. Each depth sets only its own reel, and deeper ones start
    // again from 0, so nothing has to be restored.
    for (symbols[reel] = 0; symbols[reel] < SYMBOLS; ++symbols[reel])
        mean += chances[reel][symbols[reel]] * meanPrize(machine, chances, symbols, reel + 1);
    return mean;
}

// One line stands for all, since the rows have the same chances. At one coin a line, its mean
// prize is also the return per coin staked.
double lineReturn(const Machine& machine) {
    PerReel<SymbolChances> chances;
    for (int reel = 0; reel < REELS; ++reel)
        chances[reel] = cellChances(machine, reel);
    PerReel<int> symbols{};
    return meanPrize(machine, chances, symbols, 0);
}

struct FeatureOdds {
    double chance = 0;
    /// The mean of the pay table's entry, per spin.
    double meanPrize = 0;
};

FeatureOdds featureOdds(const Machine& machine, const SpecialSymbol& special) {
    // Before the first reel, a count of zero is certain.
    CountChances counts{1};
    for (const double chance : special.chances) {
        // Counting down keeps `counts[count - 1]` as it was before this reel. With chances of 0.1
        // and 0.2, the first reel gives 0.9 and 0.1, the second 0.72, 0.26 and 0.02.
        for (int count = REELS; count >= 0; --count)
            counts[count] = counts[count] * (1 - chance) + (count > 0 ? counts[count - 1] * chance : 0);
    }
    FeatureOdds odds;
    for (int count = 0; count <= REELS; ++count) {
        const int prize = machine.prizes[special.symbol][count];
        // Counts without a prize do not start the feature.
        odds.chance += prize > 0 ? counts[count] : 0;
        odds.meanPrize += prize * counts[count];
    }
    return odds;
}

double meanBonusPrize(const Machine& machine) {
    double weighted = 0;
    double totalWeight = 0;
    for (const BonusCourse& course : machine.bonusCourses) {
        weighted += course.prize * course.weight;
        totalWeight += course.weight;
    }
    // The weights need not add up to 1: prizes of 10 with weight 3 and 50 with weight 1 give 80 /
    // 4 = 20. Their sum must not be 0.
    return weighted / totalWeight;
}

/// At one coin a line, so that prizes and coins are the same unit.
SpinOrder onAllLines(const Machine& machine) {
    return {machine, {machine.lineCount(), 1}};
}

double inTotalBets(const Machine& machine, Coins coins) {
    return static_cast<double>(coins) / machine.lineCount();
}

} // namespace

ExactOdds ExactOdds::of(const Machine& machine) {
    const FeatureOdds scatter = featureOdds(machine, machine.scatter);
    const FeatureOdds bonus = featureOdds(machine, machine.bonus);
    ExactOdds odds{.lines = lineReturn(machine),
                   .bonus = bonus.meanPrize * meanBonusPrize(machine),
                   .jackpot = machine.jackpot.payback,
                   .freeSpinsChance = scatter.chance,
                   .bonusChance = bonus.chance};
    // Free spins win further ones, which makes a geometric series.
    odds.freeSpins = (odds.lines + odds.bonus) * scatter.meanPrize / (1 - scatter.meanPrize);
    return odds;
}

// Three running totals are enough for the mean and the deviation, so no value is kept.
void Estimate::add(double value) {
    ++mCount;
    mSum += value;
    mSumOfSquares += value * value;
}

// The mean of the squares less the square of the mean: values 1 and 3 give 5 - 4 = 1. At least one
// value must have been added.
double Estimate::deviation() const {
    return std::sqrt(mSumOfSquares / mCount - mean() * mean());
}

// How far the mean itself is likely to be off; four times as many values halve it.
double Estimate::error() const {
    return deviation() / std::sqrt(mCount);
}

SimulatedOdds SimulatedOdds::of(const GameRules& rules, const Machine& machine, int paidSpins, std::uint64_t seed) {
    SeededRandom random(seed);
    SpinState state;
    SimulatedOdds odds;
    for (int i = 0; i < paidSpins; ++i) {
        Coins won = 0;
        // One paid spin and then all the free ones that follow from it. `total` gets one value for
        // the whole round, the other estimates one for each spin in it.
        do {
            const SpinResult spin = playSpin(rules, onAllLines(machine), state, random);
            odds.lines.add(inTotalBets(machine, spin.payout));
            odds.hits.add(spin.payout > 0);
            odds.freeSpinsStarts.add(spin.freeSpinsWon > 0);
            odds.bonusStarts.add(spin.bonusPrize > 0);
            won += spin.payout + spin.bonusPrize;
        } while (state.freeSpins > 0);
        odds.total.add(inTotalBets(machine, won));
    }
    return odds;
}

Estimate simulatePowerup(const GameRules& rules, const Machine& machine, const std::string& powerup, int uses,
                         std::uint64_t seed) {
    const ExactOdds exact = ExactOdds::of(machine);
    const double plainReturn = exact.total() - exact.jackpot;
    SeededRandom random(seed);
    SpinState state;
    Estimate gain;
    for (int i = 0; i < uses; ++i) {
        state.startPowerup(powerup, rules.powerups.get(powerup).spins);
        Coins staked = 0;
        Coins won = 0;
        // Free spins won on the way are played out too, so that nothing is left over for the next
        // use.
        while (state.powerupSpinsLeft > 0 || state.freeSpins > 0) {
            const SpinResult spin = playSpin(rules, onAllLines(machine), state, random);
            staked += spin.cost;
            won += spin.payout + spin.bonusPrize;
        }
        // The gain is what was won beyond the plain return on the same stake. On 20 lines, 240
        // coins won for 200 staked at a plain return of 0.9 make 12 - 10 * 0.9 = 3 total bets.
        gain.add(inTotalBets(machine, won) - inTotalBets(machine, staked) * plainReturn);
    }
    return gain;
}

} // namespace vespry::server
