#pragma once

#include "server/Units.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vespry::server {

inline constexpr int REELS = 5;
inline constexpr int ROWS = 3;
inline constexpr int SYMBOLS = 12;

template <class T>
using PerReel = std::array<T, REELS>;

/// The visible symbols, by row and then by reel.
using Grid = std::array<PerReel<int>, ROWS>;

struct PayLine {
    std::string sku;
    PerReel<int> rows{};
};

/// A symbol that is on no strip but is laid over a reel, once at most.
struct SpecialSymbol {
    int symbol = 0;
    /// How likely each reel is to show it in one of its rows.
    PerReel<double> chances{};
};

/// One possible course of the bonus game.
struct BonusCourse {
    /// In total bets, before the multiplier of the bonus symbols.
    int prize = 0;
    int weight = 0;
};

/// A jackpot starts at its base and grows evenly with time, and by a share of every stake.
struct JackpotRules {
    Coins base = 0;
    /// When no player has won it by then, one of the made-up friends does.
    Millis round = 0;
    /// The multiple of the base that time alone brings it to in a round.
    double peak = 1;
    /// The multiple of the base from which it is hot.
    double hotFrom = 1;
    double stakeShare = 0;
    /// The share of the stakes that it pays back at its average amount.
    double payback = 0;

    double averageAmount() const { return static_cast<double>(base) * (1 + peak) / 2; }
};

/// The days of each year on which a seasonal machine is open.
struct Season {
    std::chrono::month_day opens;
    std::chrono::month_day closes;
};

/// A slot machine with its mechanic, strips, lines and pay table filled in.
struct Machine {
    std::string sku;
    /// The name of its art.
    std::string skin;
    std::string mechanic;

    PerReel<std::vector<int>> strips;
    /// Those that the machine offers.
    std::vector<PayLine> lines;
    SpecialSymbol wild;
    SpecialSymbol scatter;
    SpecialSymbol bonus;
    /// By symbol and count: bets per line; for the scatter free spins; for the bonus symbol the game's multiplier.
    std::array<std::array<int, REELS + 1>, SYMBOLS> prizes{};
    /// The course at index i has i + 1 stages.
    std::vector<BonusCourse> bonusCourses;
    JackpotRules jackpot;

    int unlockLevel = 0;
    int unlockNeighbours = 0;
    std::optional<Season> season;

    int lineCount() const { return static_cast<int>(lines.size()); }
    int stripLength(int reel) const { return static_cast<int>(strips[reel].size()); }
};

} // namespace vespry::server
