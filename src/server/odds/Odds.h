#pragma once

#include "server/rules/GameRules.h"

#include <cstdint>
#include <string>

namespace vespry::server {

/// A machine's odds without power-ups, worked out from its strips. Returns are shares of the coins staked; they are
/// the same for every bet and number of lines.
struct ExactOdds {
    /// What paid spins win on their lines and in the bonus game, played to its end.
    double lines = 0;
    double bonus = 0;
    /// Everything that is won on free spins.
    double freeSpins = 0;
    /// At its average amount.
    double jackpot = 0;

    /// Per spin.
    double freeSpinsChance = 0;
    double bonusChance = 0;

    static ExactOdds of(const Machine& machine);

    double total() const { return lines + freeSpins + bonus + jackpot; }
};

/// The mean of a sample, and how far it can be trusted.
class Estimate {
public:
    void add(double value);

    double mean() const { return mSum / mCount; }
    double deviation() const;
    /// The standard error of the mean.
    double error() const;

private:
    double mCount = 0;
    double mSum = 0;
    double mSumOfSquares = 0;
};

/// What seeded play on all lines gives, leaving the jackpot out. Wins are in total bets.
struct SimulatedOdds {
    /// Per spin, free or paid.
    Estimate lines;
    Estimate hits;
    Estimate freeSpinsStarts;
    Estimate bonusStarts;
    /// Per paid spin, with the free spins that follow from it.
    Estimate total;

    static SimulatedOdds of(const GameRules& rules, const Machine& machine, int paidSpins, std::uint64_t seed);
};

/// How many total bets more one use of the power-up wins than as many paid spins would without it.
Estimate simulatePowerup(const GameRules& rules, const Machine& machine, const std::string& powerup, int uses,
                         std::uint64_t seed);

} // namespace vespry::server
