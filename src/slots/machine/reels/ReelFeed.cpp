/*
 * Chooses the symbol for each cell that enters at the top, walking the strips backwards because
 * the bottom row enters first. Running free reads the drawn strip. A search reads the real strip
 * around the stop that beginSearch put in force, or the window given to force, and marks the cell
 * that is to rest in the top row. Both modes share the running position, so free running carries
 * on from where a search left off.
 */
#include "slots/machine/reels/ReelFeed.h"

#include "base/Numbers.h"
#include "slots/rules/MechanicDefinition.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vespry {

namespace {

constexpr int BOTTOM_ROW = ReelFeed::ROWS - 1;
/// Scatter, wild and bonus have the highest numbers.
constexpr int SPECIAL_SYMBOLS = 3;

} // namespace

// The last initializer reads the member strip, as the parameter has been moved from by then. It
// relies on mFakeSequence being declared before mNextSequenceFigure.
ReelFeed::ReelFeed(std::vector<int> realStrip, std::vector<int> drawnStrip, const MechanicDefinition& mechanic,
                   int symbolCount)
    : mSequence(std::move(realStrip)),
      mFakeSequence(std::move(drawnStrip)),
      mSymbolCount(symbolCount),
      mWildSymbol(mechanic.getWildSymbol()),
      mScatterSymbol(mechanic.getScatterSymbol()),
      mBonusSymbol(mechanic.getBonusSymbol()),
      mSkullSymbol(mechanic.getSkullSymbol()),
      mNextSequenceFigure(static_cast<int>(mFakeSequence.size()) - 1) {}

void ReelFeed::dropStall() {
    if (hasStall())
        mFakeSpinValues.pop_front();
}

// Works on a copy, so a stall stays queued until dropStall and a later setFinalStop leaves the
// search alone. With target 5 and offset 1 or -1 the first symbol comes from position 5 + 2 + 1 =
// 8; the extra row covers a miss in either direction.
const ReelFeed::Stop& ReelFeed::beginSearch() {
    Stop& stop = mCurrentSpinValues.emplace(hasStall() ? mFakeSpinValues.front() : mFinalSpinValues);
    stop.target = wrap(stop.target);
    mNextStopFigure = wrap(stop.target + BOTTOM_ROW + std::abs(stop.offset));
    return stop;
}

// Clearing the current stop is what makes nextStopSymbol and symbolAtRow turn to the window.
// Offset 1 feeds rows 2 down to -1 and marks row -1; offset -1 feeds rows 3 down to 0 and marks
// row 1.
void ReelFeed::force(const std::array<int, ROWS>& window, int offset) {
    mCurrentSpinValues.reset();
    mForcedWindow = window;
    mForcedOffset = offset;
    mNextForcedRow = BOTTOM_ROW + std::max(-offset, 0);
    mLastForcedRow = std::min(-offset, 0);
}

int ReelFeed::nextRunningSymbol() {
    const int length = static_cast<int>(mFakeSequence.size());
    // A search leaves a position on the real strip here, which may lie beyond the end of a shorter
    // drawn strip.
    const int position = std::min(mNextSequenceFigure, length - 1);
    mNextSequenceFigure = wrapIndex(position - 1, length);
    return mFakeSequence[position] == mWildSymbol ? shownWild() : mFakeSequence[position];
}

ReelFeed::Entry ReelFeed::nextStopSymbol() {
    if (!mCurrentSpinValues)
        return nextForcedSymbol();
    const Stop& stop = *mCurrentSpinValues;
    const int position = mNextStopFigure;
    mNextSequenceFigure = mNextStopFigure = wrap(position - 1);
    // Wrapping keeps rows above the window apart from NO_ROW: on a strip of 20 with target 5,
    // position 4 is row 19, not -1, and so matches no special row that is unset.
    const int row = wrap(position - stop.target);
    return {row == stop.scatterRow ? mScatterSymbol : symbolAtRow(stop, row),
            position == wrap(stop.target - stop.offset)};
}

ReelFeed::Entry ReelFeed::nextForcedSymbol() {
    // What follows the window stays out of sight above it.
    if (mNextForcedRow < mLastForcedRow)
        return {};
    const int row = mNextForcedRow--;
    return {row >= 0 && row < ROWS ? mForcedWindow[row] : nextFiller(), row == -mForcedOffset};
}

/// An ordinary symbol that the forced window lacks, so that it cannot be taken for a win.
int ReelFeed::nextFiller() {
    mNextSequenceFigure = wrap(mNextSequenceFigure - 1);
    int symbol = mSequence[mNextSequenceFigure];
    // The window holds at most three different symbols, so with four or more ordinary ones these
    // steps reach one that it lacks. The limit ends the loop when there are too few.
    for (int tries = 0; tries <= ROWS && std::ranges::count(mForcedWindow, symbol) > 0; ++tries)
        symbol = wrapIndex(symbol - 1, mSymbolCount - SPECIAL_SYMBOLS);
    return symbol;
}

int ReelFeed::symbolAtRow(int row) const {
    return mCurrentSpinValues ? symbolAtRow(*mCurrentSpinValues, row) : mForcedWindow.at(row);
}

int ReelFeed::symbolAtRow(const Stop& stop, int row) const {
    if (row == stop.wildRow)
        return shownWild();
    if (row == stop.scatterRow)
        return mScatterSymbol;
    if (row == stop.bonusRow)
        return mBonusSymbol;
    // The target is wrapped here too, since a stop passed in need not have gone through
    // beginSearch.
    return mSequence[wrap(wrap(stop.target) + row)];
}

int ReelFeed::drawnSymbol(int position) const {
    return mFakeSequence[wrapIndex(position, static_cast<int>(mFakeSequence.size()))];
}

int ReelFeed::wrap(int position) const {
    return wrapIndex(position, static_cast<int>(mSequence.size()));
}

} // namespace vespry
