#pragma once

#include "server/odds/ForcedSpin.h"
#include "server/odds/SecondChance.h"
#include "server/odds/SpinState.h"

#include <optional>
#include <vector>

namespace vespry::server {

struct Wager {
    int lines = 1;
    /// Coins per line.
    Coins bet = 0;

    Coins total() const { return lines * bet; }
};

struct SpinOrder {
    const Machine& machine;
    Wager wager;
    /// What the machine's jackpot stands at; 0 leaves it out of the game.
    Coins jackpot = 0;
    std::optional<ForcedSpin> forced;
};

struct SpinResult {
    Window window;
    std::optional<Restart> restart;
    /// Empty when the jackpot is won, which pays instead of the lines.
    std::vector<LineWin> wins;
    Coins jackpotWon = 0;
    int freeSpinsWon = 0;
    /// In bets per line; 0 without a bonus game. It is paid when the game has been played.
    int bonusPrize = 0;
    int bonusStages = 0;

    /// 0 for a free spin.
    Coins cost = 0;
    /// With the power-up's multiplier or refund.
    Coins payout = 0;
};

/// Plays one spin and moves the state on. It knows neither the balance nor how earlier spins went.
SpinResult playSpin(const GameRules& rules, const SpinOrder& order, SpinState& state, Random& random);

/// The bookkeeping half of a spin, as the client does it too: uses up a free spin or charges the wager, applies and
/// counts down the power-up, and fills in the result's cost and payout.
void settleSpin(const GameRules& rules, const Wager& wager, Coins income, SpinState& state, SpinResult& result);

} // namespace vespry::server
