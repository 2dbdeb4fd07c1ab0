/*
 * Replays the scripted spins on the server's copy of the player, and checks the same script
 * against the machine's rules. The replay runs each spin through the ordinary settlement with one
 * spin state, so that a power-up fired in one spin carries over to those after it. The check
 * changes nothing and gives an empty list when the script fits.
 */
#include "server/game/Tutorial.h"

#include "server/odds/Spin.h"

#include <algorithm>
#include <fmt/format.h>

namespace vespry::server {

void replayTutorial(const GameRules& rules, Player& player, const std::function<void(const Level&)>& reachLevel) {
    // The client adds this power-up to its stock by itself.
    const std::string& powerup = rules.settings.tutorialPowerup;
    // A power-up that the script fires is used up again, so the stock gains one only when no spin
    // fires it.
    if (std::ranges::none_of(rules.tutorial, &TutorialSpin::firesPowerup))
        ++player.powerups[powerup];

    SpinState state;
    for (const TutorialSpin& spin : rules.tutorial) {
        if (spin.firesPowerup) {
            state.startPowerup(powerup, rules.powerups.get(powerup).spins);
            ++player.powerupsUsed;
        }
        Coins income = 0;
        // Scripted prizes are for a bet of 1: a prize of 50 at a bet of 20 brings 1000.
        for (const auto& [line, prize] : spin.prizes)
            income += prize * spin.bet;
        SpinResult result;
        settleSpin(rules, {spin.lines, spin.bet}, income, state, result);
        // With a payout of 300, a cost of 200 and a bonus prize of 5 at a bet of 10, the balance
        // grows by 150 and the experience by 200. The largest win counts the 300 without the
        // bonus.
        player.coins += result.payout - result.cost + spin.bonusPrize * spin.bet;
        player.xp += result.cost;
        player.maxWinning = std::max(player.maxWinning, result.payout);
        ++player.totalSpins;
        // Told after each spin, not once at the end, since a jump over several levels would pay
        // only the highest.
        reachLevel(rules.levelByXp(player.xp));
    }
    // The power-up may outlast the script, if the player stays at the machine.
    player.spinState = state;
}

std::vector<std::string> checkTutorial(const GameRules& rules) {
    const Machine& machine = rules.machines.get(rules.settings.tutorialMachine);
    std::vector<std::string> complaints;
    int number = 0;
    for (const TutorialSpin& spin : rules.tutorial) {
        ++number;
        OrderedMap<int> won;
        std::string wonText;
        for (const LineWin& win : evaluate(machine, spin.symbols, spin.lines)) {
            won.set(machine.lines[win.line].sku, win.prize);
            wonText += fmt::format(" {}:{}", machine.lines[win.line].sku, win.prize);
        }
        if (won != spin.prizes)
            complaints.push_back(fmt::format("spin {} wins{}", number, won.empty() ? " nothing" : wonText));

        // Counts reels, not symbols: two bonus symbols on one reel count once.
        int bonusReels = 0;
        for (int reel = 0; reel < REELS; ++reel)
            bonusReels +=
                std::ranges::any_of(spin.symbols, [&](auto& row) { return row[reel] == machine.bonus.symbol; });
        // Compares only whether a bonus game is won, in both directions; its amount is not
        // checked.
        if ((machine.prizes[machine.bonus.symbol][bonusReels] > 0) != (spin.bonusPrize > 0))
            complaints.push_back(fmt::format("spin {} shows the bonus symbol on {} reels", number, bonusReels));
    }
    return complaints;
}

} // namespace vespry::server
