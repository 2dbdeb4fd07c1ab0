#pragma once

#include "slots/machine/reels/Figure.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

class Spin;
struct MachineVisit;

/// Shows the player what has won: it has the controls draw the lines, and makes the winning symbols bounce, from left
/// to right, while the others go dark. Times are milliseconds.
class WinPresentation {
public:
    static constexpr int ONE_LINE_CELEBRATION_TIMER = 2000;

    explicit WinPresentation(const MachineVisit& visit) : mVisit(visit) {}

    void beginSpin();
    void dropPendingEffects() { mCelebrations.clear(); }

    /// These two do nothing until the last highlight has had its time.
    void showAllLines(const Spin& spin, std::int64_t now);
    void showNextLine(Spin& spin, std::int64_t now);
    void removeLines() const;

    /// Starts the symbols' effects that have come due.
    void update(int dt);

private:
    /// For each reel the row that belongs to the win, or `Spin::NONE`.
    using Rows = std::vector<int>;

    struct CellEffect {
        int reel;
        int row;
        int delay;
        Figure::Effect effect;
    };

    bool isDue(const Spin& spin, std::int64_t now) const;
    void drawLine(const std::vector<std::string>& lines, bool animated = true) const;
    void highlight(const std::vector<Rows>& wins);
    Rows determineWinningPositions(const Spin& spin, const std::string& line);
    Rows rowsShowing(int symbol) const;
    Rows rowsAlong(const Spin& spin, const std::vector<int>& path);
    void offerFiveInARow(int symbol);

    const MachineVisit& mVisit;
    std::vector<CellEffect> mCelebrations;
    std::optional<std::int64_t> mLastTimeALineWasShown;
    bool mCheckFiveInARow = false;
};

} // namespace vespry
