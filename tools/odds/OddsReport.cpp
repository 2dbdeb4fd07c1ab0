/*
 * Builds Markdown tables as strings from the game rules. Exact odds and simulated ones stand side
 * by side for each machine, a further simulation measures the power-ups, and the tutorial is
 * replayed on a player made just for the report. A table is a header followed by rows, and the
 * cells of a row must keep the order of the titles.
 */
#include "OddsReport.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/game/Tutorial.h"
#include "server/odds/Odds.h"

#include <algorithm>
#include <fmt/format.h>

namespace vespry::server {
namespace {

using Cells = std::vector<std::string>;

std::string row(const Cells& cells) {
    return "| " + join(cells, " | ") + " |\n";
}

std::string header(const Cells& titles) {
    return row(titles) + row(Cells(titles.size(), "---"));
}

std::string percent(double share) {
    return fmt::format("{:.2f} %", share * 100);
}

std::string onceIn(double chance) {
    // A chance of 0.004 reads "1 in 250".
    return fmt::format("1 in {:.0f}", 1 / chance);
}

std::string nameOf(const Machine& machine) {
    return machine.sku + " " + machine.skin;
}

std::string machineTables(const GameRules& rules, int spins, std::uint64_t seed) {
    // In a normal distribution 95 % of values lie within 1.96 standard errors of the mean, so an
    // error of 0.004 prints as ± 0.78.
    constexpr double ERRORS_FOR_95_PERCENT = 1.96;
    std::string returns = header({"Machine", "Return", "Lines", "Free spins", "Bonus", "Jackpot", "Simulated return"});
    std::string frequencies =
        header({"Machine", "Pay lines", "Spins that win", "Free spins", "Bonus", "Jackpot, in coins bet", "Deviation"});
    for (const auto& [sku, machine] : rules.machines) {
        const ExactOdds exact = ExactOdds::of(machine);
        const SimulatedOdds played = SimulatedOdds::of(rules, machine, spins, seed);
        // The exact jackpot share is added to the simulated mean, which makes the last column
        // comparable with the exact total.
        returns += row({nameOf(machine), percent(exact.total()), percent(exact.lines), percent(exact.freeSpins),
                        percent(exact.bonus), percent(exact.jackpot),
                        fmt::format("{} ± {:.2f}", percent(played.total.mean() + exact.jackpot),
                                    played.total.error() * ERRORS_FOR_95_PERCENT * 100)});
        // The jackpot's average amount divided by its share of the return gives the coins bet for
        // each jackpot: 5,000,000 coins at a share of 0.02 make "1 in 250 million".
        frequencies += row({nameOf(machine), std::to_string(machine.lineCount()), percent(played.hits.mean()),
                            onceIn(exact.freeSpinsChance), onceIn(exact.bonusChance),
                            fmt::format("1 in {:.0f} million", machine.jackpot.averageAmount() / exact.jackpot / 1e6),
                            fmt::format("{:.2f}", played.total.deviation())});
    }
    return returns + "\n" + frequencies;
}

std::string powerupTable(const GameRules& rules, int spins, std::uint64_t seed) {
    constexpr int SPINS_PER_USE = 100;
    Cells titles{"Total bets added by"};
    for (const auto& [sku, powerup] : rules.powerups) {
        const bool multiplies = powerup.effect == Powerup::MULTIPLY;
        titles.push_back(powerup.effectName + (multiplies ? " " + numberToText(powerup.factor) : ""));
    }
    std::string table = header(titles);
    for (const auto& [machineSku, machine] : rules.machines) {
        Cells cells{nameOf(machine)};
        for (const auto& [sku, powerup] : rules.powerups) {
            // Each use gets a hundredth of the spins, 20,000 out of 2,000,000, and at least one
            // when fewer than 100 are asked for. This loop and the one for the titles walk the
            // same map, which keeps gains under their own power-up.
            const Estimate gain = simulatePowerup(rules, machine, sku, std::max(spins / SPINS_PER_USE, 1), seed);
            cells.push_back(fmt::format("{:.1f}", gain.mean()));
        }
        table += row(cells);
    }
    return table;
}

} // namespace

std::string oddsReport(const GameRules& rules, int spins, std::uint64_t seed) {
    return machineTables(rules, spins, seed) + "\n" + powerupTable(rules, spins, seed);
}

std::string tutorialReport(const GameRules& rules) {
    std::string table = header({"After spin", "Coins", "Experience", "Level"});
    Player player{.coins = rules.settings.initialCoins};
    replayTutorial(rules, player, [&](const Level& level) {
        // The level and its reward are booked here, before the row is written, so the row of a
        // spin that raises the level already includes the reward coins.
        if (level.number > player.level) {
            player.level = level.number;
            player.coins += level.rewardCoins;
        }
        table += fmt::format("| {} | {} | {} | {} |\n", player.totalSpins, player.coins, player.xp, player.level);
    });
    return table;
}

} // namespace vespry::server
