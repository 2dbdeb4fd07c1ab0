/*
 * Enters a machine, sets the bet and runs spins whose outcomes the server is told beforehand,
 * waiting on the notification tasks that mark their ends.
 */
#include "support/game/MachineGame.h"

#include "slots/notification/SlotsNotificationTask.h"

#include <algorithm>

namespace vespry {

namespace {

/// Longer than any popup's arrival, and than any slide or fade.
constexpr double ARRIVAL_SECONDS = 60;
constexpr double SETTLING_SECONDS = 1.5;

} // namespace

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
    // Searched from the back, so the newest spin is found even when other actions followed it;
    // without one the answer is a default Value.
    const auto latest =
        std::find_if(actions.rbegin(), actions.rend(), [](const auto& action) { return action.name == "spin"; });
    return latest == actions.rend() ? Value() : latest->result;
}

void MachineGame::playWinningFreeSpins() {
    controls().forceSpin({.scatters = 3});
    startSpin();
    waitForSpinEnd();
    // The count is read once the triggering spin has ended. One winning outcome is forced for each
    // free spin, before the tap on the popup's button.
    for (int spin = controls().player().spinState.freeSpins; spin > 0; --spin)
        controls().forceSpin({.lines = server::ForcedSpin::ONE_LINE});
    waitFor("btn_large", ARRIVAL_SECONDS);
    wait(SETTLING_SECONDS);
    tap("btn_large");
    waitForTask(SlotsNotificationTask::FREE_SPIN_END, ARRIVAL_SECONDS);
    wait(SETTLING_SECONDS);
}

} // namespace vespry
