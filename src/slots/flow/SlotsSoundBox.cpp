/*
 * Turns sound tasks into calls on the base sound box. Each play or stop request is reduced to one
 * registry name, so a stop finds the sound that an earlier play registered. Music is exclusive: a
 * new track retires the others before it starts, while an effect leaves other sounds alone. The
 * two switches start from the config and then follow SOUND_STATUS, which needs a profile to read
 * and write.
 */
#include "slots/flow/SlotsSoundBox.h"

#include "core/builder/CResourceToken.h"
#include "core/component/CComponentName.h"
#include "core/config/Config.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/SoundNotificationData.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/PKDebug.h"
#include "platform/audio/Sound.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/profile/Profile.h"

#include <optional>

namespace vespry {
namespace {

std::string groupOf(const SoundNotificationData& request) {
    return request.group().empty() ? SlotsSoundList::DEFAULT_GROUP : request.group();
}

// A request for "fx_click" without a group becomes "sound_fx_click". Play and stop must both build
// the name here, or a stop would look for a sound nobody registered.
std::string registryName(const SoundNotificationData& request) {
    return groupOf(request) + "_" + request.soundName();
}

std::shared_ptr<Sound> soundOf(const SoundNotificationData& request) {
    return CResourceMng::getInstance().getSound(request.soundName(), groupOf(request));
}

/// What a status makes of one switch.
struct Switching {
    bool on;
    bool isStored;
};

// No data flips the switch and stores the result. Pause isn't stored because resume reads the
// stored flag: a player who turned music off keeps it off after a pause and resume. An unknown
// status gives nullopt, which leaves the switch as it was.
std::optional<Switching> switchingFor(const CNotificationData* request, bool isOn, bool isPreferred) {
    if (!request)
        return Switching{!isOn, true};
    const std::string status = (*request)["status"].toText();
    if (status == SlotsSoundBox::STATUS_PLAY || status == SlotsSoundBox::STATUS_STOP)
        return Switching{status == SlotsSoundBox::STATUS_PLAY, true};
    if (status == SlotsSoundBox::STATUS_RESUME || status == SlotsSoundBox::STATUS_PAUSE)
        return Switching{status == SlotsSoundBox::STATUS_RESUME && isPreferred, false};
    return std::nullopt;
}

} // namespace

SlotsSoundBox::SlotsSoundBox() : CSoundBox(CComponentName::SOUND_MNG) {
    using namespace CNotificationTask;
    on(FLOW_CHANGE_STATE, [this] { stopAllSounds(); });
    on(EFFECT_STOP, [this] { setAllSounds(false, TYPE_SFX); });
    on(EFFECT_STOP_ALL, [this] { stopAllSounds(); });
    on(SOUND_STATUS, &SlotsSoundBox::onSoundStatus);
    on(PLAY_MUSIC, &SlotsSoundBox::onPlayMusic);
    on(STOP_MUSIC, [this](const SoundNotificationData& request) { fadeSound(registryName(request)); });
    on(PLAY_SFX, &SlotsSoundBox::onPlaySfx);
    on(STOP_SFX, [this](const SoundNotificationData& request) { stopSound(registryName(request)); });
    on(SOUND_PAUSE_ALL, [this] { setAllSounds(false); });
    on(SOUND_RESUME_ALL, [this] { setAllSounds(true); });
}

TokenList SlotsSoundBox::getTokenList() {
    TokenList steps;
    steps.add<CResourceToken>().then([this] {
        setMusicOn(Config::USE_MUSIC);
        setSfxOn(Config::USE_SFX);
    });
    return steps;
}

void SlotsSoundBox::onSoundStatus(CNotificationData* data) {
    Profile* profile = PersistenceFacade::getInstance().getProfile();
    if (!profile) {
        PKDebug::traceCh(PKDebug::CHANNEL_COMPONENT,
                         "Trying to change sound status while there isn't a profile available");
        return;
    }
    const int type = data ? (*data)["type"].toInt() : TYPE_ALL;
    // Only the opposite type excludes a switch, so TYPE_ALL reaches both. A "stop" for TYPE_MUSIC
    // stores false and turns music off, and the second block is skipped.
    if (const auto music = switchingFor(data, isMusicOn(), profile->music()); music && type != TYPE_SFX) {
        if (music->isStored)
            profile->setMusic(music->on);
        setMusicOn(music->on);
    }
    if (const auto sfx = switchingFor(data, isSfxOn(), profile->sfx()); sfx && type != TYPE_MUSIC) {
        if (sfx->isStored)
            profile->setSFX(sfx->on);
        setSfxOn(sfx->on);
    }
}

void SlotsSoundBox::onPlayMusic(const SoundNotificationData& request) {
    const std::string name = registryName(request);
    if (request.force())
        stopSound(name);
    // Leaving before the other tracks are retired keeps the current music playing when the new
    // asset isn't valid.
    if (!CResourceMng::getInstance().isAssetValid(request.soundName(), groupOf(request)))
        return;
    addLibrarySound(soundOf(request), name, TYPE_MUSIC);
    retireTracksOtherThan(name);
    // This same track may be fading out after an earlier STOP_MUSIC. The fade has to end before
    // the volume is put back, or it would go on lowering the restarted track.
    cancelFade(name);
    setSoundVolume(name, SOUND_INITIAL_VOLUME);
    playSound(name, SOUND_INITIAL_VOLUME, 0, LOOP_INFINITE);
}

// A track that only waits paused has nothing to fade, and would come back together with the new one.
void SlotsSoundBox::retireTracksOtherThan(const std::string& name) {
    for (const SoundRecord& track : getSounds()) {
        if (track.type != TYPE_MUSIC || track.stopped || track.name == name)
            continue;
        // A playing track that already has a tween is left to it, so repeated requests don't start
        // its fade again.
        if (track.paused)
            stopSound(track.name);
        else if (!track.tween)
            fadeSound(track.name);
    }
}

// A button without a click sound of its own still asks for one, with an empty name: that is silence, not a sound
// that went missing.
void SlotsSoundBox::onPlaySfx(const SoundNotificationData& request) {
    if (request.soundName().empty())
        return;
    const std::string name = registryName(request);
    addLibrarySound(soundOf(request), name, TYPE_SFX);
    playSound(name);
}

} // namespace vespry
