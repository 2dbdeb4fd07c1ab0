#include "support/game/MachineGame.h"

#include <algorithm>

namespace vespry {

MachineGame::MachineGame(std::string_view sku, const GameOptions& options)
    : GameDriver(options), MachineSeat(static_cast<GameDriver&>(*this)) {
    enterMachine(sku);
    step();
    setBet("bet_0", 10);
}

Value MachineGame::spin(const server::ForcedSpin& outcome) {
    controls().forceSpin(outcome);
    startSpin();
    return waitForSpinEnd();
}

Value MachineGame::lastAnswer() const {
    const auto actions = controls().actions();
    const auto latest =
        std::find_if(actions.rbegin(), actions.rend(), [](const auto& action) { return action.name == "spin"; });
    return latest == actions.rend() ? Value() : latest->result;
}

} // namespace vespry
