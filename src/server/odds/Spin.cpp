/*
 * Plays a spin: the order or chance decides between the jackpot and ordinary reels, the window is
 * drawn and evaluated, and the coins and counters are settled last. Drawing only reads the
 * SpinState and settleSpin() changes it, so the free spins and the power-up hold for the whole
 * spin as they stood at its start. Settling draws no random numbers, which lets it be repeated for
 * a known income.
 */
#include "server/odds/Spin.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "server/odds/WindowSearch.h"

#include <algorithm>

namespace vespry::server {
namespace {

constexpr int FIRST_STREAK_FACTOR = 2;
constexpr int LAST_STREAK_FACTOR = 4;

/// The chance grows with the stake, so that the jackpot returns the same share of every bet. It is not played for on
/// free spins or under a multiplier, where the client has no way to show it.
bool hitsJackpot(const SpinOrder& order, const SpinState& state, const Powerup& powerup, Random& random) {
    if (order.forced)
        return order.forced->jackpot;
    if (order.jackpot == 0 || state.freeSpins > 0 || powerup.effect == Powerup::MULTIPLY ||
        powerup.effect == Powerup::STREAK)
        return false;
    const JackpotRules& jackpot = order.machine.jackpot;
    // With a base of 1000 and a peak of 3 the average amount is 2000. A stake of 100 at a payback
    // of 0.1 then wins with a chance of 0.005, which is worth 10 coins or a tenth of the stake.
    return random.next() < static_cast<double>(order.wager.total()) * jackpot.payback / jackpot.averageAmount();
}

void drawJackpot(const SpinOrder& order, SpinResult& result, Random& random) {
    // Only the stops are kept from the draw, so no scatter or bonus symbol shows beside the five
    // wilds on the first line.
    result.window.stops = Window::draw(order.machine, random).stops;
    result.window.wilds.rows = order.machine.lines.front().rows;
    result.jackpotWon = order.jackpot;
}

int drawBonusStages(const SpinOrder& order, Random& random) {
    const auto& courses = order.machine.bonusCourses;
    if (order.forced && order.forced->bonusStages > 0)
        return std::min(order.forced->bonusStages, static_cast<int>(courses.size()));
    int totalWeight = 0;
    for (const BonusCourse& course : courses)
        totalWeight += course.weight;
    int stages = 0;
    // With weights 5, 3 and 2, ticket 6 drops to 1 and then to -2, which gives two stages. The
    // ticket starts below the total weight, so the loop ends before the courses run out.
    for (int ticket = random.below(totalWeight); ticket >= 0; ++stages)
        ticket -= courses[stages].weight;
    return stages;
}

void drawReels(const GameRules& rules, const SpinOrder& order, const Powerup& powerup, SpinResult& result,
               Random& random) {
    const Machine& machine = order.machine;
    const int lines = order.wager.lines;
    SecondChance secondChance(machine, lines, powerup, random);
    if (order.forced) {
        result.window = findWindow(machine, lines, *order.forced, rules.settings.bigWin, random);
        result.restart = secondChance.leadTo(result.window);
    } else {
        result.window = Window::draw(machine, random);
        // This has to come before the wins are evaluated, because it may swap the window.
        result.restart = secondChance.improve(result.window);
    }
    result.wins = evaluate(machine, result.window.symbols(machine), lines);
    result.freeSpinsWon = machine.prizes[machine.scatter.symbol][result.window.scatters.count()];

    // The bonus comes equally often on any number of lines, so its prize goes by the total bet.
    if (const int multiplier = machine.prizes[machine.bonus.symbol][result.window.bonus.count()]; multiplier > 0) {
        result.bonusStages = drawBonusStages(order, random);
        // A course prize of 4 on 20 lines with a multiplier of 2 makes 160 bets per line, which is
        // 8 total bets.
        result.bonusPrize = machine.bonusCourses[result.bonusStages - 1].prize * lines * multiplier;
    }
}

Coins applyPowerup(const Powerup& powerup, const Wager& wager, Coins income, SpinState& state) {
    switch (powerup.effect) {
    case Powerup::MULTIPLY:
        return toInt64(static_cast<double>(income) * powerup.factor);
    case Powerup::REFUND:
        return income > 0 ? income : wager.total();
    case Powerup::STREAK: {
        // The streak before this spin sets the factor: 2 for the first win, 3 for the second and 4
        // from the third on.
        const int factor = std::min(FIRST_STREAK_FACTOR + state.winStreak, LAST_STREAK_FACTOR);
        state.winStreak = income > 0 ? state.winStreak + 1 : 0;
        return income * factor;
    }
    default:
        return income;
    }
}

} // namespace

SpinResult playSpin(const GameRules& rules, const SpinOrder& order, SpinState& state, Random& random) {
    const Powerup& powerup = rules.powerups.get(state.powerup);
    SpinResult result;
    if (hitsJackpot(order, state, powerup, random))
        drawJackpot(order, result, random);
    else
        drawReels(rules, order, powerup, result, random);
    // The bonus prize is not part of this income, so neither the multiplier nor the streak sees
    // it.
    settleSpin(rules, order.wager, result.jackpotWon + totalPrize(result.wins) * order.wager.bet, state, result);
    return result;
}

void settleSpin(const GameRules& rules, const Wager& wager, Coins income, SpinState& state, SpinResult& result) {
    const Powerup& powerup = rules.powerups.get(state.powerup);
    const bool isFree = state.freeSpins > 0;
    result.cost = isFree ? 0 : wager.total();
    result.payout = applyPowerup(powerup, wager, income, state);

    // Under turbo every free spin is an extra, which neither counts nor earns further ones.
    if (!(isFree && powerup.effect == Powerup::TURBO)) {
        if (powerup.effect == Powerup::TURBO)
            result.freeSpinsWon += powerup.extraSpins;
        // Without a power-up the counter falls to -1 and endPowerup() puts it back to 0.
        if (--state.powerupSpinsLeft <= 0)
            state.endPowerup();
    }
    // A free spin uses itself up: with 3 left and 2 won, 4 remain.
    state.freeSpins += result.freeSpinsWon - (isFree ? 1 : 0);
}

} // namespace vespry::server
