#pragma once

#include "server/odds/ForcedSpin.h"
#include "support/game/GameDriver.h"
#include "support/game/MachineSeat.h"

#include <string_view>

namespace vespry {

/// The whole game inside a machine, against the real server, betting 20 on each of 10 lines.
///
///     MachineGame game("002", {.coins = 50000});
///     Value end = game.spin({.lines = server::ForcedSpin::BIG_WIN});
///     game.wait(1);
///     game.saveScreenshot("big_win");
class MachineGame : public GameDriver, public MachineSeat {
public:
    explicit MachineGame(std::string_view sku = "000", const GameOptions& options = {});

    /// Plays one spin with that outcome until the reels stand, and answers the payload of SPIN_END.
    Value spin(const server::ForcedSpin& outcome);
    /// What the server answered to the latest spin.
    Value lastAnswer() const;
    /// Wins free spins whose every spin wins, and plays them through their popups to their end.
    void playWinningFreeSpins();
};

} // namespace vespry
