#pragma once

#include "engine/animation/Tween.h"
#include "engine/text/TextField.h"

#include <memory>
#include <vector>

namespace vespry {

class EffectNotificationData;

/// Small texts that rise by a line while they fade, such as "+4" beside what was just bought.
class GoingUpFeedback {
public:
    void show(const EffectNotificationData& request);
    void finishAll();

private:
    /// Free while its tween is complete.
    struct Slot {
        std::shared_ptr<TextField> text;
        std::shared_ptr<Tween> tween = create<Tween>();
    };

    Slot& freeSlot();

    std::vector<Slot> mSlots;
};

} // namespace vespry
