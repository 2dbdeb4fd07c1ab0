#pragma once

#include "services/dialogs/ServiceDialogs.h"

namespace vespry {

/// Shows the simulated services' dialogs in the game's own look. Like a real SDK's they lie on the stage above the
/// whole game, outside the popup queue, and go on while the game is locked, loading or paused. It holds no state, so
/// each stand-in may have its own.
class SimulatedDialogs final : public ServiceDialogs {
public:
    /// Of a dialog on the stage. Its buttons are "btn_accept", "btn_cancel" and "person_" with an id.
    static constexpr char NAME[] = "ServiceDialog";

    void show(const Lifetime& owner, ServiceDialog dialog, std::function<void(const Answer&)> onAnswer) override;
};

} // namespace vespry
