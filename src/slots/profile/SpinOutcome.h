#pragma once

#include "base/Object.h"

namespace vespry {

/// What the player model needs to know of a spin. The machine's spin record, which travels as "spin" in SPIN_END,
/// derives from it.
class SpinOutcome : public Object {
public:
    /// The spin leads into a mini-game, so a level-up waits until that is over.
    bool isBonus = false;
};

} // namespace vespry
