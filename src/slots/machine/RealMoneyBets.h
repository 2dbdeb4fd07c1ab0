#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class BetableSpin;
struct MachineVisit;

/// The machine's dealings with the real-money service: it places one bet at a time and reads the service's answer.
class RealMoneyBets {
public:
    static std::string lineSku(int index);
    /// The rows of each of the first `lineCount` pay lines.
    static std::vector<std::vector<int>> generatePayLineFromSelection(int lineCount);

    explicit RealMoneyBets(const MachineVisit& visit) : mVisit(visit) {}

    void place();
    /// Takes the service's answer, and asks it for the new balances.
    std::shared_ptr<BetableSpin> collect();

private:
    const MachineVisit& mVisit;
    /// A bet is waiting for its answer.
    bool mBetstart = false;
};

} // namespace vespry
