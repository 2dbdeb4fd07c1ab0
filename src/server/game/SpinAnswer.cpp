/*
 * Puts a finished spin into the keys that the client reads. The final window, the line prizes and
 * the free spins are always given; a restart, a bonus game and a jackpot add their keys only when
 * they happened. A restart is told as the slides or the first stops that led to the final ones in
 * "row0".
 */
#include "server/game/SpinAnswer.h"

#include "base/Numbers.h"

#include <fmt/format.h>

namespace vespry::server {
namespace {

std::string commaText(const PerReel<int>& values) {
    return fmt::format("{}", fmt::join(values, ","));
}

void describeRestart(const Machine& machine, const Window& window, const Restart& restart, ValueMap& answer) {
    constexpr int NO_STALL = -1;
    PerReel<int> values;
    if (restart.effect == Powerup::QUAKE) {
        for (int reel = 0; reel < REELS; ++reel) {
            const int slide = window.stops[reel] - restart.firstStops[reel];
            // The wrap keeps a slide across the strip's end small, with -MAX_SLIDE as the lowest
            // value. Were that limit 3, a reel of 30 going from stop 29 to stop 1 would give -28
            // at first, and 2 after the wrap.
            values[reel] =
                wrapIndex(slide + SecondChance::MAX_SLIDE, machine.stripLength(reel)) - SecondChance::MAX_SLIDE;
        }
        answer.set("of", commaText(values));
        return;
    }
    // Stop 0 is a real position, so a reel that stays put is marked with -1 instead.
    for (int reel = 0; reel < REELS; ++reel)
        values[reel] = restart.respins(reel) ? restart.firstStops[reel] : NO_STALL;
    answer.set("row-1", commaText(values));
    answer.set(restart.effect == Powerup::ANCHOR ? "anc" : "twist", restart.reel);
}

} // namespace

ValueMap describeSpin(const Machine& machine, const SpinResult& spin) {
    ValueList prizes;
    for (const LineWin& win : spin.wins)
        prizes.push_back(ValueMap{{"betline", machine.lines[win.line].sku}, {"prize", win.prize}});
    // The jackpot is an entry of its own under the first line, which is listed twice if it also
    // won a prize.
    if (spin.jackpotWon > 0)
        prizes.push_back(ValueMap{{"betline", machine.lines.front().sku}, {"prize", spin.jackpotWon}});

    ValueMap answer{{"row0", commaText(spin.window.stops)},
                    {"wilds", commaText(spin.window.wilds.rows)},
                    {"scatters", commaText(spin.window.scatters.rows)},
                    {"bonus", commaText(spin.window.bonus.rows)},
                    {"prizes", std::move(prizes)},
                    {"freespins", spin.freeSpinsWon}};
    if (spin.restart)
        describeRestart(machine, spin.window, *spin.restart, answer);
    if (spin.bonusPrize > 0) {
        answer.set("isbonus", true);
        answer.set("bonusprize", spin.bonusPrize);
        answer.set("playablestages", spin.bonusStages);
    }
    if (spin.jackpotWon > 0)
        answer.set("jackpotWin", true);
    return answer;
}

} // namespace vespry::server
