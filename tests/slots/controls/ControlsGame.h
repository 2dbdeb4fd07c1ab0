#pragma once

#include "support/game/MachineGame.h"

#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// A machine of the whole game against the real server, played by touching its controls.
class ControlsGame : public MachineGame {
public:
    explicit ControlsGame(std::string_view sku = "000", const GameOptions& options = defaults());

    static GameOptions defaults() { return {.coins = 1'000'000, .level = 12}; }

    void tapReels() { tap(REELS); }
    /// Runs frames until the spin under way has ended and its win is being shown.
    Value waitForSpinEnd(double seconds = 30);
    /// Closes whatever popup is open by its first button, and waits until it has gone.
    void closePopup();
    /// Gives the player one of that power-up and makes it the next, fills the button by paid losses (with the lever
    /// when the reels are locked) and waits until its roll has settled on it.
    void rollPowerup(const std::string& sku, bool byLever = false);
    /// Rolls the power-up and uses it by a touch. Answers once the server has confirmed the use.
    void usePowerupByTouch(const std::string& sku);

    /// How many spins the server has been asked to play.
    int spinsAtServer() const;
    bool leverEnabled() const;
    /// Whether the buttons of the control bar are all enabled.
    bool buttonsEnabled() const;
    /// The numbers of the line buttons beside the reels that show at full strength, from the first.
    std::vector<int> litLines() const;
    /// The skus of the pay lines drawn over the reels, each followed by its revealed share when that is not whole.
    std::string drawnLines() const;

    static constexpr char LEVER[] = "lever_spin";
    static constexpr char REELS[] = "reels_touch";
};

} // namespace vespry
