#pragma once

#include "server/Units.h"
#include "server/odds/SpinState.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry::server {

/// Power-up sku to count. No count is 0.
using PowerupStock = std::map<std::string, int>;

/// Free spins that a machine's scatters won: they are played on that machine, at the wager of the spin that won them.
struct FreeSpinSeries {
    int spins = 0;
    /// 0 for spins stored before their wager was kept, which take the wager of their first spin.
    int lines = 0;
    std::string bet;

    bool operator==(const FreeSpinSeries&) const = default;
};

/// All the progress of one account.
struct Player {
    Coins coins = 0;
    std::int64_t xp = 0;
    /// The level whose reward was paid last. It trails the experience until the client reports the level-up.
    int level = 1;
    PowerupStock powerups;
    /// What the power-up button gives next.
    std::string nextPowerup;
    std::vector<std::string> earlyUnlockedMachines;
    /// A currency of earlier versions, which can only be changed into coins.
    std::int64_t suiteCash = 0;

    /// Its free spins are those of `machine`, which pay at `freeSpinsLines` and `freeSpinsBet`.
    SpinState spinState;
    /// The machine played last; empty in accounts stored before free spins were kept by machine, whose free spins
    /// go to the next machine played.
    std::string machine;
    int freeSpinsLines = 0;
    std::string freeSpinsBet;
    /// Free spins left on other machines, which wait for the player to come back to them.
    std::map<std::string, FreeSpinSeries> waitingFreeSpins;
    /// The most that the bonus game which was won last may pay, and what skipping it pays; 0 once it is paid.
    Coins pendingBonus = 0;
    Coins pendingBonusSkip = 0;

    int paidCards = 0;
    /// Positions in the cards' reward sequences.
    int freeCardIndex = 0;
    int paidCardIndex = 0;

    /// Prizes that the client does not book by itself. They wait for the next answer that tells it the balance in
    /// question, so that the two sides agree at all times.
    Coins owedCoins = 0;
    PowerupStock owedPowerups;
    int owedCards = 0;

    /// None for never, which means ready.
    std::optional<Millis> bonusCollectedAt;
    std::optional<Millis> freePackTakenAt;
    std::optional<Millis> freeCardTakenAt;

    bool tutorialCompleted = false;
    /// What the tutorial's scripted spins win has been added.
    bool tutorialBooked = false;
    bool scratchCardTutorialShown = false;
    bool music = true;
    bool fx = true;
    bool quality = true;

    Millis createdAt = 0;
    std::int64_t totalSpins = 0;
    Coins maxWinning = 0;
    Coins maxCoins = 0;
    int powerupsUsed = 0;
    int feedsPosted = 0;

    bool operator==(const Player&) const = default;

    /// Sets aside the free spins of the machine played so far, and takes up those that wait on this one.
    void sitAt(const std::string& machineSku);

    std::string toJson() const;
    /// Fields that the text lacks keep their defaults. Throws a `ServerError` when it is not a JSON object.
    static Player fromJson(std::string_view text);
};

} // namespace vespry::server
