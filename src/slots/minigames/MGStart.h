#pragma once

namespace vespry {

class CNotificationData;

/// What the slot machine says about a bonus that has been won: the payload of `MINIGAME_START`.
struct MGStart {
    /// Takes the entries that the payload has; the other fields keep their values.
    void read(const CNotificationData& data);

    /// The prize in coins before the multiplier, which the reward puts back. Not finite for a multiplier of 0.
    double basePrize() const { return prize * bet / multiplier; }

    /// In bets per line.
    double prize = 0;
    /// Per line, in coins.
    double bet = 1;
    int playableStages = 1;
    double multiplier = 1;
    /// The bonus symbols on the reels.
    int symbols = 1;
    int skipAmount = 0;
};

} // namespace vespry
