/*
 * Draws a window, turns it into the grid of visible symbols and reads the wins off the lines. A
 * Window holds only stops and rows; symbols() looks up the strips and lays the special symbols
 * over them, and evaluate() hands each line's five symbols to evaluateLine(). Scatters and bonus
 * symbols end a run on a line and win nothing there.
 */
#include "server/odds/Window.h"

#include "base/Random.h"

#include <algorithm>

namespace vespry::server {

int SpecialRows::count() const {
    return REELS - static_cast<int>(std::ranges::count(rows, NONE));
}

Window Window::draw(const Machine& machine, Random& random) {
    Window window;
    for (int reel = 0; reel < REELS; ++reel) {
        window.stops[reel] = random.below(machine.stripLength(reel));
        std::array<int, ROWS> rows{0, 1, 2};
        // One shuffle gives the three special symbols different rows, so they cannot meet in a
        // cell.
        random.shuffle(rows);
        if (random.next() < machine.wild.chances[reel])
            window.wilds.rows[reel] = rows[0];
        if (random.next() < machine.scatter.chances[reel])
            window.scatters.rows[reel] = rows[1];
        if (random.next() < machine.bonus.chances[reel])
            window.bonus.rows[reel] = rows[2];
    }
    return window;
}

Grid Window::symbols(const Machine& machine) const {
    Grid grid;
    for (int reel = 0; reel < REELS; ++reel) {
        // The window wraps round the strip: stop 29 on a strip of 30 shows the indexes 29, 0 and
        // 1.
        for (int row = 0; row < ROWS; ++row)
            grid[row][reel] = machine.strips[reel][(stops[reel] + row) % machine.stripLength(reel)];
        const auto cover = [&](const SpecialRows& special, int symbol) {
            if (special.rows[reel] != SpecialRows::NONE)
                grid[special.rows[reel]][reel] = symbol;
        };
        cover(wilds, machine.wild.symbol);
        cover(scatters, machine.scatter.symbol);
        cover(bonus, machine.bonus.symbol);
    }
    return grid;
}

LineWin evaluateLine(const Machine& machine, const PerReel<int>& symbols) {
    const int wild = machine.wild.symbol;
    int leadingWilds = 0;
    while (leadingWilds < REELS && symbols[leadingWilds] == wild)
        ++leadingWilds;
    const LineWin wildsAlone{.prize = machine.prizes[wild][leadingWilds], .length = leadingWilds};
    if (leadingWilds == REELS)
        return wildsAlone;

    const int symbol = symbols[leadingWilds];
    // For these two the pay table holds free spins or a multiplier, which must not be added up as
    // bets.
    if (symbol == machine.scatter.symbol || symbol == machine.bonus.symbol)
        return wildsAlone;
    int length = leadingWilds;
    while (length < REELS && (symbols[length] == symbol || symbols[length] == wild))
        ++length;
    const LineWin run{.prize = machine.prizes[symbol][length], .length = length};
    // For wild, wild, A, A, B the prize for four A is weighed against that for two wilds; a tie
    // goes to the longer run.
    return wildsAlone.prize > run.prize ? wildsAlone : run;
}

// Needs `lines` to be at most the machine's line count.
std::vector<LineWin> evaluate(const Machine& machine, const Grid& symbols, int lines) {
    std::vector<LineWin> wins;
    for (int line = 0; line < lines; ++line) {
        const PerReel<int>& rows = machine.lines[line].rows;
        PerReel<int> crossed;
        for (int reel = 0; reel < REELS; ++reel)
            crossed[reel] = symbols[rows[reel]][reel];
        LineWin win = evaluateLine(machine, crossed);
        win.line = line;
        if (win.prize > 0)
            wins.push_back(win);
    }
    return wins;
}

int totalPrize(const std::vector<LineWin>& wins) {
    int total = 0;
    for (const LineWin& win : wins)
        total += win.prize;
    return total;
}

} // namespace vespry::server
