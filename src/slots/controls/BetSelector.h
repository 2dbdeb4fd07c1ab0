#pragma once

#include <string_view>

namespace vespry {

class MachinePersistence;

/// The rules by which the bet per line and the number of lines are chosen. The choice itself is in the visit's state.
class BetSelector {
public:
    BetSelector(MachinePersistence& state, int availableLines) : mState(state), mAvailableLines(availableLines) {}

    /// The highest bet and all lines if `money` pays for that `targetSpins` times; else the default bet, lowered until
    /// it does, and then fewer lines. `money` is in the unit of the bets.
    void chooseForMoney(std::string_view defaultSku, double money, int targetSpins);
    void chooseForTutorial(std::string_view defaultSku);
    void choose(std::string_view sku, int lines);
    void chooseMaximum();

    /// These two wrap around at both ends.
    void stepBet(int steps);
    void stepLines(int steps);

private:
    int topIndex() const;
    /// The lowest bet stands in for one that is not on offer.
    int indexOf(std::string_view sku) const;
    void select(int index);

    MachinePersistence& mState;
    int mAvailableLines;
};

} // namespace vespry
