#pragma once

#include "slots/popups/rewards/RewardPopup.h"

#include <memory>

namespace vespry {

class MachineDefinition;

/// Announces the machine that has just been unlocked, which is the one selected for the lobby, and offers to go there.
class PopupMachineUnlocked final : public RewardPopup {
public:
    PopupMachineUnlocked();

    void build();

protected:
    void extendedClosePostAnimation() override;

private:
    std::shared_ptr<const MachineDefinition> mUnlockedMachineDef;
    bool mGoToLobbyAfterCloseFX = false;
};

} // namespace vespry
