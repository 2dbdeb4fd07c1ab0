/*
 * Changes the bet and the number of lines in the visit's state. `select` sets the bet's index,
 * coins and sku together, so that they agree, while `betLines` is set by the callers. The state's
 * `betDefs` must be filled, lowest bet first, before a bet is chosen.
 */
#include "slots/controls/BetSelector.h"

#include "base/Numbers.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/rules/BetDefinition.h"

#include <algorithm>

namespace vespry {

namespace {

constexpr int TUTORIAL_LINES = 5;

} // namespace

void BetSelector::chooseForMoney(std::string_view defaultSku, double money, int targetSpins) {
    const auto lasts = [&] { return money >= mState.getBet() * targetSpins; };
    chooseMaximum();
    if (lasts())
        return;
    select(indexOf(defaultSku));
    while (!lasts() && mState.betIdx > 0)
        select(mState.betIdx - 1);
    // Reached with the lowest bet if that was still too dear. It stops at one line, even if
    // `money` doesn't pay for that.
    while (!lasts() && mState.betLines > 1)
        --mState.betLines;
}

void BetSelector::chooseForTutorial(std::string_view defaultSku) {
    choose(defaultSku, TUTORIAL_LINES);
}

void BetSelector::choose(std::string_view sku, int lines) {
    select(indexOf(sku));
    mState.betLines = std::clamp(lines, 1, mAvailableLines);
}

void BetSelector::chooseMaximum() {
    select(topIndex());
    mState.betLines = mAvailableLines;
}

// Adding `count` keeps a step down from going negative: with 4 bets, one step down from index 0
// gives (0 + 4 - 1) % 4 = 3.
void BetSelector::stepBet(int steps) {
    const int count = topIndex() + 1;
    select((mState.betIdx + count + steps) % count);
}

// Lines count from 1, so the wrap is done on `betLines - 1`: with 20 lines, one step up from 20
// gives (19 + 20 + 1) % 20 + 1 = 1.
void BetSelector::stepLines(int steps) {
    mState.betLines = (mState.betLines - 1 + mAvailableLines + steps) % mAvailableLines + 1;
}

int BetSelector::topIndex() const {
    return static_cast<int>(mState.betDefs.size()) - 1;
}

int BetSelector::indexOf(std::string_view sku) const {
    const auto found = std::ranges::find(mState.betDefs, sku, &BetDefinition::getSku);
    return found == mState.betDefs.end() ? 0 : static_cast<int>(found - mState.betDefs.begin());
}

void BetSelector::select(int index) {
    const BetDefinition& bet = *mState.betDefs.at(index);
    mState.betIdx = index;
    mState.betCoins = toInt(bet.getValue());
    mState.betSku = bet.getSku();
}

} // namespace vespry
