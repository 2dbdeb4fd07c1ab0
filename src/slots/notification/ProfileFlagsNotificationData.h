#pragma once

#include "core/notification/CNotificationData.h"

namespace vespry {

/// Changed preferences of the player. Every entry is reported to the server, so it holds only those that changed.
class ProfileFlagsNotificationData final : public CNotificationData {
public:
    Property<bool> soundFX{this, "fx"};
    Property<bool> music{this, "music"};
    Property<bool> highQuality{this, "quality"};
};

} // namespace vespry
