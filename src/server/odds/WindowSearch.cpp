/*
 * Finds a window with a wanted outcome by trial: it draws one at random, plants the wanted
 * scatters and bonus symbols, and keeps it only if shows() confirms the line wins. The wilds stay
 * as they were drawn, so planting works around them. The check comes last because both planting
 * and aligning can change what the lines pay.
 */
#include "server/odds/WindowSearch.h"

#include "base/Random.h"
#include "server/ServerError.h"

#include <algorithm>

namespace vespry::server {
namespace {

// Bounds the search, so that an outcome the machine cannot show ends in an error and not in an
// endless loop.
constexpr int MAX_ATTEMPTS = 200'000;

/// Lays the scatters and bonus symbols anew, on rows that the wilds leave free.
void plantFeatures(Window& window, const ForcedSpin& wanted, Random& random) {
    window.scatters = window.bonus = {};
    const auto plant = [&](SpecialRows& special, int count) {
        PerReel<int> reels{0, 1, 2, 3, 4};
        random.shuffle(reels);
        for (int i = 0; i < std::min(count, REELS); ++i) {
            const int reel = reels[i];
            int row = random.below(ROWS);
            // A reel has at most one wild and one scatter, so one of its three rows is free and
            // the loop ends. With the wild on row 2 and the scatter on row 0, a bonus symbol drawn
            // for row 2 moves to 0 and then to 1.
            while (row == window.wilds.rows[reel] || row == window.scatters.rows[reel])
                row = (row + 1) % ROWS;
            special.rows[reel] = row;
        }
    };
    plant(window.scatters, wanted.scatters);
    plant(window.bonus, wanted.bonusSymbols);
}

/// Turns the reels until the first line shows one symbol all along, as chance would take too long to do.
void alignFirstLine(Window& window, const Machine& machine) {
    const auto shown = [&](int reel) {
        return machine.strips[reel][(window.stops[reel] + machine.lines[0].rows[reel]) % machine.stripLength(reel)];
    };
    // The first reel stays put and sets the symbol. A strip without that symbol makes one full
    // turn back to its old stop. Only strips are compared here, so a scatter on the line can still
    // break the run, which shows() then rejects.
    for (int reel = 1; reel < REELS; ++reel) {
        for (int step = 0; step < machine.stripLength(reel) && shown(reel) != shown(0); ++step)
            window.stops[reel] = (window.stops[reel] + 1) % machine.stripLength(reel);
    }
}

bool holdsWild(const Machine& machine, const Window& window, const LineWin& win) {
    // Only the reels of the run count: a wild on the last reel does not matter to a run of three.
    for (int reel = 0; reel < win.length; ++reel) {
        if (window.wilds.rows[reel] == machine.lines[win.line].rows[reel])
            return true;
    }
    return false;
}

bool shows(const Machine& machine, const Window& window, int lines, ForcedSpin::Lines wanted, int bigWin) {
    const auto wins = evaluate(machine, window.symbols(machine), lines);
    const bool isBig = totalPrize(wins) >= bigWin;
    const bool hasFive = std::ranges::count(wins, REELS, &LineWin::length) > 0;
    // Keeps the outcomes apart, so that a request for a plain win does not bring up a big one or
    // five in a row.
    const bool isOrdinary = !isBig && !hasFive;
    switch (wanted) {
    case ForcedSpin::LOSS:
        return wins.empty();
    case ForcedSpin::ONE_LINE:
        return isOrdinary && wins.size() == 1 && !holdsWild(machine, window, wins[0]);
    case ForcedSpin::SEVERAL_LINES:
        // With a single line in play two wins are impossible, so one is enough.
        return isOrdinary && std::ssize(wins) >= std::min(lines, 2);
    case ForcedSpin::WITH_WILD:
        return isOrdinary && wins.size() == 1 && holdsWild(machine, window, wins[0]);
    case ForcedSpin::FIVE_IN_A_ROW:
        return hasFive && !isBig;
    case ForcedSpin::BIG_WIN:
        return isBig && !hasFive;
    }
    return false;
}

} // namespace

Window findWindow(const Machine& machine, int lines, const ForcedSpin& wanted, int bigWin, Random& random) {
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        Window window = Window::draw(machine, random);
        plantFeatures(window, wanted, random);
        if (wanted.lines == ForcedSpin::FIVE_IN_A_ROW)
            alignFirstLine(window, machine);
        if (shows(machine, window, lines, wanted.lines, bigWin))
            return window;
    }
    throw ServerError("machine " + machine.sku + " cannot show the forced spin");
}

} // namespace vespry::server
