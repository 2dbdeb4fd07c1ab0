#pragma once

#include "base/Value.h"
#include "slots/machine/reels/Figure.h"

#include <array>
#include <string>
#include <string_view>

namespace vespry {

class GameDriver;
class MachinePersistence;
class SlotsMachine;

/// Plays the machine that a game has entered by sending the controls' tasks, and reads what its reels really show.
class MachineSeat {
public:
    /// The symbols of the top, middle and bottom rows, left to right.
    using Window = std::array<std::array<int, 5>, 3>;

    explicit MachineSeat(GameDriver& game) : mGame(game) {}

    SlotsMachine& machine() const;
    MachinePersistence& visit() const;

    void setBet(std::string_view betSku, int lines);
    /// By touch: the lever all the way down, slowly.
    void pullLever();
    void startSpin();
    /// Answers the payload of SPIN_END.
    Value waitForSpinEnd();

    /// From the cells that stand in the window; -1 where none is centred on a row.
    Window shownWindow() const;
    /// The window that a spin of the server describes on this machine's strips.
    Window windowOf(const Value& spin) const;
    /// The cells with that effect as "x" and the others as ".", row by row: "..... xxx.. .....".
    std::string cellsWith(Figure::Effect effect) const;

private:
    GameDriver& mGame;
};

} // namespace vespry
