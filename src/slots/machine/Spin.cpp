/*
 * Sizes the per-reel lists of a spin and hands out its winning lines in a cycle, with
 * mLastLineReturned as the position that both getters share.
 */
#include "slots/machine/Spin.h"

#include <algorithm>

namespace vespry {

Spin::Spin(int reelCount) : reels(reelCount) {
    for (auto* list : {&row0, &offset, &wilds, &scatters, &bonus, &row_minus1, &anchor, &twister})
        list->resize(reelCount);
}

std::optional<std::string> Spin::getWinningLine(int index) {
    if (winningLines.empty())
        return std::nullopt;
    mLastLineReturned = index;
    return winningLines.at(index);
}

std::optional<std::string> Spin::getNextWinningLine() {
    return getWinningLine(wrapIndex(mLastLineReturned + 1, static_cast<int>(winningLines.size())));
}

void Spin::reset() {
    powerupSku.reset();
    // From -1 the next step leads to index 0, so the cycle restarts at the first line.
    mLastLineReturned = -1;
}

bool Spin::winsOn(std::string_view line) const {
    return std::ranges::find(winningLines, line) != winningLines.end();
}

} // namespace vespry
