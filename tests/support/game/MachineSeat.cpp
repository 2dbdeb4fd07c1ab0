/*
 * Drives the entered machine through its persistence and notification tasks, and turns its reels
 * into values that can be compared. startSpin sends the bet that setBet has written, so a new bet
 * must be set before the spin; waitForSpinEnd then hands over the payload. shownWindow reads the
 * symbols from the cells on screen, while windowOf works them out from a server's spin. Both use
 * the same layout of rows and columns, so they can be compared once the reels stand.
 */
#include "support/game/MachineSeat.h"

#include "base/Strings.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/machine/SlotsMachine.h"
#include "slots/machine/reels/Reel.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/rules/BetDefinition.h"
#include "slots/rules/MachineDefinition.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/ReelDefinition.h"
#include "support/game/GameDriver.h"

#include <algorithm>
#include <optional>

namespace vespry {

namespace {

constexpr double ROW_HEIGHT = 60;
constexpr double PULL_SECONDS = 0.5;
constexpr double LET_GO_SECONDS = 0.2;

std::optional<int> cellInRow(const Reel& reel, int row) {
    for (int index = 0; index < ReelCells::FIGURES_LENGTH; ++index) {
        // The rows are centred at 30, 90 and 150. The comparison is exact, so a reel caught
        // between two rows yields no cell.
        if (reel.cells().at(index).y() == (row + 0.5) * ROW_HEIGHT)
            return index;
    }
    return std::nullopt;
}

std::shared_ptr<const MachineDefinition> machineDefinition() {
    return PersistenceFacade::getInstance().getGame();
}

} // namespace

SlotsMachine& MachineSeat::machine() const {
    const auto& screen = mGame.component<CComponent>(SlotsComponentName::SLOT_MACHINE_SCREEN);
    return dynamic_cast<SlotsMachine&>(*screen.getChildren(SlotsComponentName::SLOT_MACHINE));
}

MachinePersistence& MachineSeat::visit() const {
    return *PersistenceFacade::getInstance().getMachinePersistance();
}

void MachineSeat::setBet(std::string_view betSku, int lines) {
    MachinePersistence& state = visit();
    const auto bet = findDef<BetDefinition>(betSku);
    // Adding the bet only when it is missing keeps repeated calls from duplicating it. Appended to
    // a list of 3, it gets index 3. Index, sku and coins must all describe the same bet.
    if (std::ranges::count(state.betDefs, bet) == 0)
        state.betDefs.push_back(bet);
    state.betIdx = static_cast<int>(std::ranges::find(state.betDefs, bet) - state.betDefs.begin());
    state.betSku = betSku;
    state.betCoins = toInt(bet->getValue());
    state.betLines = lines;
}

void MachineSeat::pullLever() {
    const Point grip = mGame.pointOn(*mGame.get("lever_spin"));
    // Ends one unit above the bottom edge, which keeps the release inside the spin area.
    mGame.drag(grip, {grip.x, mGame.get("area_spin")->boundsIn(nullptr).bottom() - 1}, PULL_SECONDS);
    mGame.wait(LET_GO_SECONDS);
}

void MachineSeat::startSpin() {
    mGame.send(SlotsNotificationTask::SPIN_START, {{"lines", visit().betLines},
                                                   {"bet", visit().betSku},
                                                   {"betAmount", visit().betCoins},
                                                   {"mechanic", machineDefinition()->getMechanicSku()},
                                                   {"machine", machineDefinition()->getSku()}});
}

Value MachineSeat::waitForSpinEnd() {
    return mGame.waitForTask(SlotsNotificationTask::SPIN_END);
}

MachineSeat::Window MachineSeat::shownWindow() const {
    Window window;
    for (int row = 0; row < Reel::ROWS; ++row) {
        for (std::size_t column = 0; column < window[row].size(); ++column) {
            const Reel& reel = *machine().reels()[column];
            const auto cell = cellInRow(reel, row);
            window[row][column] = cell ? reel.cells().symbolAt(*cell) : -1;
        }
    }
    return window;
}

MachineSeat::Window MachineSeat::windowOf(const Value& spin) const {
    const auto mechanic = findDef<MechanicDefinition>(machineDefinition()->getMechanicSku());
    Window window;
    for (std::size_t column = 0; column < window[0].size(); ++column) {
        const auto entry = [&](std::string_view key) {
            // The text is a comma-separated list with one number per column: "-1,2,-1,-1,-1" gives
            // 2 for column 1. A missing key gives -1, which equals no row.
            return spin.has(key) ? std::stoi(split(spin[key].toText(), ",").at(column)) : -1;
        };
        const auto& strip = findDef<ReelDefinition>(mechanic->getReels()[column])->getSequence();
        for (int row = 0; row < Reel::ROWS; ++row) {
            // The first match wins, so a wild hides a scatter or bonus on the same row. Otherwise
            // the strip is read on from row0 and wraps: with 20 symbols and row0 at 19, the rows
            // take the symbols at 19, 0 and 1.
            window[row][column] = row == entry("wilds")      ? mechanic->getWildSymbol()
                                  : row == entry("scatters") ? mechanic->getScatterSymbol()
                                  : row == entry("bonus")    ? mechanic->getBonusSymbol()
                                                             : strip[(entry("row0") + row) % strip.size()];
        }
    }
    return window;
}

std::string MachineSeat::cellsWith(Figure::Effect effect) const {
    std::string picture;
    for (int row = 0; row < Reel::ROWS; ++row) {
        picture += row > 0 ? " " : "";
        for (const auto& reel : machine().reels()) {
            const auto cell = cellInRow(*reel, row);
            // A row without a centred cell also gives a dot, so the picture keeps its length: 17
            // characters for five reels.
            picture += cell && reel->cells().at(*cell).hasEffect(effect) ? 'x' : '.';
        }
    }
    return picture;
}

} // namespace vespry
