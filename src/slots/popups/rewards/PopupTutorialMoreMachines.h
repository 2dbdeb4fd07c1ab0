#pragma once

#include "slots/popups/rewards/RewardPopup.h"

namespace vespry {

/// The tutorial's news that more machines wait in the lobby. Its only button leads there.
class PopupTutorialMoreMachines final : public RewardPopup {
public:
    PopupTutorialMoreMachines() : RewardPopup("PopupTutorialMoreMachines") {}

    void build();
};

} // namespace vespry
