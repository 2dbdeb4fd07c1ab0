#pragma once

#include "core/component/CComponent.h"
#include "core/sound/SoundRecord.h"

#include <list>
#include <memory>
#include <string>

namespace vespry {

/// The registry of named music tracks and effects, with a switch and a volume for each of the two kinds. Times are in
/// milliseconds unless named otherwise. A name that is not registered does nothing and reads as null, 0 or false.
class CSoundBox : public CComponent {
public:
    static constexpr double SOUND_INITIAL_VOLUME = 1;
    static constexpr int TYPE_ALL = -1;
    static constexpr int TYPE_MUSIC = 0;
    static constexpr int TYPE_SFX = 1;
    /// Stands for `LOOP_INFINITE` with music and for `LOOP_ONCE` with an effect.
    static constexpr int LOOP_NOT_SUPPLIED = -2;
    static constexpr int LOOP_INFINITE = -1;
    static constexpr int LOOP_ONCE = 0;
    /// Effects that overlap themselves are dropped once there are more than this.
    static constexpr int MAX_SOUNDS_COUNT = 16;

    using CComponent::CComponent;

    /// False when the name is taken. The first record stays, and only takes the sound if it has none yet, or no longer.
    /// The box does not keep the sound: its resource group does, and a channel while it plays it.
    bool addLibrarySound(std::shared_ptr<const Sound> sound, const std::string& name, int type);
    /// False when the name is taken. The record goes away again if the sound cannot be fetched.
    bool addExternalSound(const std::string& address, const std::string& name, int type);
    bool soundExists(const std::string& name) const { return find(name) != nullptr; }
    /// These forget records without stopping them.
    void removeSound(const std::string& name);
    void removeAll() { mSounds.clear(); }

    /// The current track is not restarted, and the one before it is not touched. While music is off a track waits
    /// paused; while effects are off an effect is dropped.
    const SoundRecord* playSound(const std::string& name, double volume = SOUND_INITIAL_VOLUME, double startTime = 0,
                                 int loops = LOOP_ONCE);
    /// Lets a paused sound go on from where it was.
    const SoundRecord* resumeSound(const std::string& name, double volume = SOUND_INITIAL_VOLUME, double startTime = 0,
                                   int loops = LOOP_NOT_SUPPLIED);
    const SoundRecord* stopSound(const std::string& name);
    const SoundRecord* pauseSound(const std::string& name);
    void playLastSound() { playSound(mLastMusic); }
    /// On resumes what is paused. Off pauses music and stops effects.
    void setAllSounds(bool on, int type = TYPE_ALL);
    void stopAllSounds();
    /// On the shared animation clock. A fade to silence ends by stopping the sound.
    void fadeSound(const std::string& name, double targetVolume = 0, double seconds = 1);

    bool isMusicOn() const { return mMusicOn; }
    bool isSfxOn() const { return mSfxOn; }
    /// What the configuration has switched off stays off.
    void setMusicOn(bool on);
    void setSfxOn(bool on);

    void setSoundVolume(const std::string& name, double volume);
    double getSoundVolume(const std::string& name) const;
    /// With the general volume and that of its kind applied.
    double getSoundOutputVolume(const std::string& name) const;
    double getSoundPosition(const std::string& name) const;
    double getSoundDuration(const std::string& name) const;
    std::shared_ptr<const Sound> getSoundObject(const std::string& name) const;
    bool isSoundPaused(const std::string& name) const;
    bool isSoundPlaying(const std::string& name) const;
    /// In the order of registration.
    const std::list<SoundRecord>& getSounds() const { return mSounds; }
    const std::string& getLastMusic() const { return mLastMusic; }

    double getGeneralVolume() const { return mGeneralVolume; }
    double getMusicVolume() const { return mMusicVolume; }
    double getSfxVolume() const { return mSfxVolume; }
    void setGeneralVolume(double volume) { setLevel(mGeneralVolume, volume); }
    void setMusicVolume(double volume) { setLevel(mMusicVolume, volume); }
    void setSfxVolume(double volume) { setLevel(mSfxVolume, volume); }

protected:
    void extendedInit() override {}
    void extendedUpdate(int) override {}
    void extendedUnbuild() override { stopAllSounds(); }

    void cancelFade(const std::string& name);

private:
    const SoundRecord* find(const std::string& name) const;
    SoundRecord* find(const std::string& name);

    void playMusic(SoundRecord& record);
    void playEffect(SoundRecord& record);
    /// False when nothing plays, because the sound is missing or every channel is busy.
    bool startChannel(SoundRecord& record, double startMs);
    void checkSoundEnd();
    void repeatSound(const std::string& name, const SoundChannel* ended);
    double outputVolume(const SoundRecord& record) const;
    void setLevel(double& level, double volume);

    std::list<SoundRecord> mSounds;
    std::string mLastMusic;
    bool mMusicOn = true;
    bool mSfxOn = true;
    /// The plays of effects that had been played before and not stopped since.
    int mSoundsCount = 0;
    double mGeneralVolume = SOUND_INITIAL_VOLUME;
    double mMusicVolume = SOUND_INITIAL_VOLUME;
    double mSfxVolume = SOUND_INITIAL_VOLUME;
};

} // namespace vespry
