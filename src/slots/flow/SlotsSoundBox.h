#pragma once

#include "core/sound/CSoundBox.h"

#include <string>

namespace vespry {

class SoundNotificationData;

/// The game's one sound component. Everything else drives it by tasks, naming a sound by its resource group and its
/// id. The music and effects switches follow, and set, the flags of the player's profile.
class SlotsSoundBox : public CSoundBox {
public:
    /// The "status" of SOUND_STATUS. Stop and play are the player's choice and are stored; pause and resume are not.
    static constexpr char STATUS_STOP[] = "stop";
    static constexpr char STATUS_PLAY[] = "play";
    static constexpr char STATUS_PAUSE[] = "pause";
    static constexpr char STATUS_RESUME[] = "resume";

    SlotsSoundBox();

    TokenList getTokenList() override;

private:
    void onSoundStatus(CNotificationData* data);
    void onPlayMusic(const SoundNotificationData& request);
    void onPlaySfx(const SoundNotificationData& request);
    void retireTracksOtherThan(const std::string& name);
};

} // namespace vespry
