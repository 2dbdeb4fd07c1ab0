#pragma once

#include "core/notification/CNotificationData.h"

namespace vespry {

/// A command to the sound box.
class SoundNotificationData final : public CNotificationData {
public:
    Text soundName{this, "soundName"};
    Text group{this, "group"};
    /// For SOUND_STATUS: what to do, and whether to music, effects or both.
    Text status{this, "status"};
    Property<int> type{this, "type"};
    /// For PLAY_MUSIC: start again a track that is already playing.
    Property<bool> force{this, "force"};
    Property<int> layer{this, "layer"};
    Property<double> fade{this, "fade"};
    Property<int> volume{this, "volume"};
};

} // namespace vespry
