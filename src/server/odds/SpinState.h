#pragma once

#include <string>

namespace vespry::server {

/// What one spin hands on to the next.
struct SpinState {
    int freeSpins = 0;
    /// The sku of the power-up in effect; empty for none.
    std::string powerup;
    int powerupSpinsLeft = 0;
    /// The wins in a row under the power-up whose multiplier grows with them.
    int winStreak = 0;

    void startPowerup(std::string sku, int spins) {
        powerup = spins > 0 ? std::move(sku) : "";
        powerupSpinsLeft = spins;
        winStreak = 0;
    }

    void endPowerup() { startPowerup("", 0); }

    bool operator==(const SpinState&) const = default;
};

} // namespace vespry::server
