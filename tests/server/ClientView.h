/*
 * Reads a spin answer as the player sees it, so that tests can hold the server's prizes against
 * the symbols on show. The answer's comma texts become numbers by reel, and from these the window
 * and its line wins are worked out anew.
 */
#pragma once

#include "base/Strings.h"
#include "base/Value.h"
#include "server/rules/Machine.h"

#include <algorithm>

namespace vespry::server {

/// The entries of a comma text; all `absent` when there is none.
inline std::vector<int> perReel(const Value& text, int absent = -1) {
    // An entry that is no number makes std::stoi throw, which fails the test.
    std::vector<int> entries;
    for (const std::string& entry :
         text.isNone() ? std::vector(REELS, std::to_string(absent)) : split(text.toText(), ","))
        entries.push_back(std::stoi(entry));
    return entries;
}

/// The prizes, by line, that a player reads off the window of a spin answer. It shares no code with the server.
inline ValueList visibleWins(const Machine& machine, const Value& spin, int lines) {
    constexpr int SCATTER = 9;
    constexpr int WILD = 10;
    constexpr int BONUS = 11;
    const auto stops = perReel(spin["row0"]);
    const std::pair<std::vector<int>, int> overlays[]{
        {perReel(spin["wilds"]), WILD}, {perReel(spin["scatters"]), SCATTER}, {perReel(spin["bonus"]), BONUS}};
    // An overlay hides the strip below it, and -1 matches no row. The strip is a ring: stop 30 and
    // row 2 on a strip of 31 symbols give position 32 % 31 = 1.
    const auto symbolAt = [&](int reel, int row) {
        for (const auto& [rows, symbol] : overlays) {
            if (rows.at(reel) == row)
                return symbol;
        }
        return machine.strips[reel][(stops.at(reel) + row) % machine.strips[reel].size()];
    };

    ValueList wins;
    for (int index = 0; index < lines; ++index) {
        const PayLine& line = machine.lines[index];
        int best = 0;
        // Scatters and bonus symbols are left out, as they pay on no line.
        for (const int paying : {0, 1, 2, 3, 4, 5, 6, 7, 8, WILD}) {
            int run = 0;
            bool isShown = false;
            for (; run < REELS; ++run) {
                const int symbol = symbolAt(run, line.rows[run]);
                if (symbol != paying && symbol != WILD)
                    break;
                // Wilds alone do not make a run of another symbol; they are counted when WILD
                // itself is the paying one.
                isShown = isShown || symbol == paying;
            }
            best = std::max(best, isShown ? machine.prizes[paying][run] : 0);
        }
        if (best > 0)
            wins.push_back(ValueMap{{"betline", line.sku}, {"prize", best}});
    }
    return wins;
}

inline Coins prizeSum(const Value& spin) {
    Coins sum = 0;
    for (const Value& prize : spin["prizes"].list())
        sum += prize["prize"].toInt64();
    return sum;
}

// The text "-1,1,-1,0,2" gives 3, and no text at all gives 0.
inline int reelsWith(const Value& rows) {
    return REELS - static_cast<int>(std::ranges::count(perReel(rows), -1));
}

} // namespace vespry::server
