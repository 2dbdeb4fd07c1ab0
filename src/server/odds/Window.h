#pragma once

#include "server/rules/Machine.h"

#include <vector>

namespace vespry {
class Random;
}

namespace vespry::server {

/// The row of a special symbol on each reel.
struct SpecialRows {
    static constexpr int NONE = -1;

    PerReel<int> rows{NONE, NONE, NONE, NONE, NONE};

    int count() const;
};

/// Where the reels stand, and which rows the special symbols cover. No two of them share a cell.
struct Window {
    /// The strip index of each reel's top row.
    PerReel<int> stops{};
    SpecialRows wilds;
    SpecialRows scatters;
    SpecialRows bonus;

    /// Every reel and every special symbol is drawn on its own.
    static Window draw(const Machine& machine, Random& random);

    Grid symbols(const Machine& machine) const;
};

struct LineWin {
    /// The index among the machine's lines.
    int line = 0;
    /// In bets per line.
    int prize = 0;
    /// The number of reels in the run.
    int length = 0;
};

/// What the symbols on a line pay from the left: the run of the first symbol that is not wild, with the wilds in it,
/// or the leading wilds alone when they pay more.
LineWin evaluateLine(const Machine& machine, const PerReel<int>& symbols);

/// The paying ones among the machine's first `lines` lines.
std::vector<LineWin> evaluate(const Machine& machine, const Grid& symbols, int lines);

int totalPrize(const std::vector<LineWin>& wins);

} // namespace vespry::server
