#pragma once

#include "core/notification/CNotificationData.h"

#include <memory>

namespace vespry {

class MGWhacAMoleItem;

/// The change of state of one hole of the whac-a-mole game.
class MGWhacAMoleNotificationData final : public CNotificationData {
public:
    Property<std::shared_ptr<MGWhacAMoleItem>> item{this, "item"};
    Property<int> oldState{this, "oldState"};
    Property<int> newState{this, "newState"};
};

} // namespace vespry
