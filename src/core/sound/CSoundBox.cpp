/*
 * Keeps named sounds in a list of records and turns requests into mixer channels. playSound writes
 * volume, start time and loops into the record, then playMusic or playEffect decides whether
 * startChannel may run. The marks `stopped` and `paused` are the box's own account of a sound, and
 * replaying, pausing and resuming go by them rather than by the channel. External sounds arrive
 * later through a callback, which starts them if they count as playing by then. Callbacks that
 * need a record carry its name and look it up again, because it may have been removed meanwhile.
 */
#include "core/sound/CSoundBox.h"

#include "core/config/Config.h"
#include "core/utils/PKDebug.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "platform/Runtime.h"
#include "platform/audio/Sound.h"

#include <algorithm>
#include <utility>

namespace vespry {
namespace {

/// Starting a track again between two frames leaves an audible gap, so the mixer is left to repeat it where it can.
constexpr int GAPLESS_REPEATS = 10000;

} // namespace

// The first match in order of registration. A list keeps its nodes in place, so the pointer stays
// valid while other records come and go, until this one is removed.
const SoundRecord* CSoundBox::find(const std::string& name) const {
    const auto record = std::ranges::find(mSounds, name, &SoundRecord::name);
    return record == mSounds.end() ? nullptr : &*record;
}

SoundRecord* CSoundBox::find(const std::string& name) {
    return const_cast<SoundRecord*>(std::as_const(*this).find(name));
}

bool CSoundBox::addLibrarySound(std::shared_ptr<const Sound> sound, const std::string& name, int type) {
    if (SoundRecord* known = find(name)) {
        // Expired covers both a record that never had a sound and one whose sound was unloaded.
        if (known->sound.expired())
            known->sound = sound;
        return false;
    }
    // The idle channel spares later calls a null check, and startChannel replaces it only with a
    // channel that did start.
    mSounds.push_back({name, type, sound, nullptr, std::make_shared<SoundChannel>()});
    return true;
}

bool CSoundBox::addExternalSound(const std::string& address, const std::string& name, int type) {
    if (!addLibrarySound(nullptr, name, type))
        return false;
    // The record just added is the last one. It is marked before loading begins, so the callback
    // finds the mark however soon it runs.
    mSounds.back().buffering = true;
    Runtime::current().files().loadSound(lifetime(), address, [this, name](Loaded<std::shared_ptr<Sound>> file) {
        SoundRecord* record = find(name);
        if (!record || !std::exchange(record->buffering, false))
            return;
        // `sound` is a weak pointer, so `streamed` has to take ownership or the sound would be
        // gone once the callback ends.
        record->streamed = std::move(file.content);
        record->sound = record->streamed;
        if (!record->streamed)
            removeSound(name);
        else if (isSoundPlaying(name))
            startChannel(*record, record->startTime);
    });
    return true;
}

void CSoundBox::removeSound(const std::string& name) {
    mSounds.remove_if([&](const SoundRecord& record) { return record.name == name; });
}

const SoundRecord* CSoundBox::playSound(const std::string& name, double volume, double startTime, int loops) {
    SoundRecord* record = find(name);
    if (!record)
        return nullptr;
    record->volume = volume;
    record->startTime = startTime;
    record->loops = loops;
    if (record->type == TYPE_MUSIC)
        playMusic(*record);
    else
        playEffect(*record);
    return record;
}

void CSoundBox::playMusic(SoundRecord& record) {
    mLastMusic = record.name;
    if (!mMusicOn) {
        // Paused instead of stopped, because resumeSound passes over stopped music. This way
        // setMusicOn(true) starts the track.
        record.stopped = false;
        record.paused = true;
    } else if (record.stopped) {
        // A fade begun while the track was stopped must not change the volume of the new play.
        // Paused music reaches neither branch, so it takes resumeSound to wake it.
        cancelFade(record.name);
        if (startChannel(record, record.startTime))
            record.stopped = record.paused = false;
    }
}

void CSoundBox::playEffect(SoundRecord& record) {
    // An effect still marked as playing overlaps itself; one that is still loading does not. With
    // 16 counted, another overlap is let in and makes 17; at 17 the next is dropped. A first play,
    // or one after a stop, is neither counted nor held back by the limit.
    const bool overlaps = !record.stopped && !record.buffering;
    if (!mSfxOn || (overlaps && mSoundsCount > MAX_SOUNDS_COUNT) || !startChannel(record, record.startTime))
        return;
    if (overlaps)
        ++mSoundsCount;
    record.stopped = record.paused = false;
}

bool CSoundBox::startChannel(SoundRecord& record, double startMs) {
    // Success while loading, so that callers mark the record as playing and the load callback
    // starts it.
    if (record.buffering)
        return true;
    const bool endless = record.loops < 0;
    // Endless music from 0 asks for 10000 repeats. From 5000 ms it passes on -1 and, once
    // completed, is started at 0 by repeatSound, this time with the 10000.
    const int repeats = endless && startMs == 0 && record.type == TYPE_MUSIC ? GAPLESS_REPEATS : record.loops;
    auto channel = Runtime::current().audio().play(record.sound.lock(), {startMs, repeats, outputVolume(record)});
    if (!channel) {
        PKDebug::log(PKDebug::CHANNEL_TOOLKIT, "SoundManager.playSound(): Error trying to play file {}", record.name);
        return false;
    }
    // The name is copied since the record may be removed before the channel ends. The channel's
    // address is just compared, never followed.
    if (endless)
        channel->completed.connect(lifetime(),
                                   [this, name = record.name, ended = channel.get()] { repeatSound(name, ended); });
    else if (record.type == TYPE_SFX)
        channel->completed.connect(lifetime(), [this] { checkSoundEnd(); });
    // The previous channel is let go without a stop. From here on pause, stop and volume reach the
    // new one.
    record.channel = std::move(channel);
    return true;
}

void CSoundBox::repeatSound(const std::string& name, const SoundChannel* ended) {
    SoundRecord* record = find(name);
    // A channel that has been replaced since must not restart the sound.
    if (record && record->channel.get() == ended) {
        record->position = 0;
        startChannel(*record, 0);
    }
}

void CSoundBox::checkSoundEnd() {
    // Clamped at 0 because stopSound comes here too, even for an effect that was not counted.
    mSoundsCount = std::max(mSoundsCount - 1, 0);
}

const SoundRecord* CSoundBox::resumeSound(const std::string& name, double volume, double startTime, int loops) {
    SoundRecord* record = find(name);
    if (!record)
        return nullptr;
    const bool isMusic = record->type == TYPE_MUSIC;
    if (isMusic) {
        if (!mMusicOn || record->stopped)
            return record;
        mLastMusic = name;
    }
    if (record->paused) {
        record->volume = volume;
        record->startTime = startTime;
        record->loops = loops != LOOP_NOT_SUPPLIED ? loops : isMusic ? LOOP_INFINITE : LOOP_ONCE;
        // It goes on from `position`, not from the start time passed in, which is just stored. If
        // no channel starts, the sound stays paused and can be resumed later.
        record->paused = !startChannel(*record, record->position);
    }
    return record;
}

const SoundRecord* CSoundBox::stopSound(const std::string& name) {
    SoundRecord* record = find(name);
    if (!record)
        return nullptr;
    record->stopped = true;
    record->channel->stop();
    record->position = record->channel->positionMs();
    if (record->type == TYPE_SFX)
        checkSoundEnd();
    cancelFade(name);
    return record;
}

const SoundRecord* CSoundBox::pauseSound(const std::string& name) {
    SoundRecord* record = find(name);
    if (record && !record->stopped) {
        record->paused = true;
        record->channel->stop();
        record->position = record->channel->positionMs();
    }
    return record;
}

void CSoundBox::setAllSounds(bool on, int type) {
    // The calls below change records but neither add nor remove any, so the loop can run over the
    // live list.
    for (const SoundRecord& record : mSounds) {
        if (type != TYPE_ALL && record.type != type)
            continue;
        if (on)
            resumeSound(record.name);
        else if (record.type == TYPE_SFX)
            stopSound(record.name);
        else
            pauseSound(record.name);
    }
}

void CSoundBox::stopAllSounds() {
    for (const SoundRecord& record : mSounds)
        stopSound(record.name);
}

void CSoundBox::fadeSound(const std::string& name, double targetVolume, double seconds) {
    SoundRecord* record = find(name);
    if (!record)
        return;
    // Two fades would both write the volume. The new one starts from where the old one had got to,
    // as setSoundVolume stores every step in the record.
    cancelFade(name);
    Tween& fade = Engine::current().clock().tween(this, seconds);
    fade.run(record->volume, targetVolume, [this, name](double volume) { setSoundVolume(name, volume); });
    fade.onComplete(lifetime(), [this, name, targetVolume] {
        cancelFade(name);
        if (targetVolume <= 0)
            stopSound(name);
    });
    record->tween = sharedFrom(&fade);
}

void CSoundBox::cancelFade(const std::string& name) {
    // The record's pointer is cleared before the clock removes the tween, so a second cancel finds
    // nothing to do.
    if (SoundRecord* record = find(name); record && record->tween)
        Engine::current().clock().remove(std::exchange(record->tween, nullptr));
}

void CSoundBox::setMusicOn(bool on) {
    // Set before the loop over the sounds, since resumeSound reads it.
    mMusicOn = on && Config::USE_MUSIC;
    setAllSounds(mMusicOn, TYPE_MUSIC);
}

void CSoundBox::setSfxOn(bool on) {
    mSfxOn = on && Config::USE_SFX;
    setAllSounds(mSfxOn, TYPE_SFX);
}

double CSoundBox::outputVolume(const SoundRecord& record) const {
    // For example 0.5 for the sound, 0.8 in general and 0.5 for its kind give 0.2.
    return record.volume * mGeneralVolume * (record.type == TYPE_MUSIC ? mMusicVolume : mSfxVolume);
}

void CSoundBox::setLevel(double& level, double volume) {
    // `level` refers to one of the three volume members, so it has to be written before
    // outputVolume reads it in the loop.
    level = volume;
    for (const SoundRecord& record : mSounds)
        record.channel->setVolume(outputVolume(record));
}

void CSoundBox::setSoundVolume(const std::string& name, double volume) {
    if (SoundRecord* record = find(name)) {
        record->volume = volume;
        record->channel->setVolume(outputVolume(*record));
    }
}

double CSoundBox::getSoundVolume(const std::string& name) const {
    const SoundRecord* record = find(name);
    return record ? record->volume : 0;
}

double CSoundBox::getSoundOutputVolume(const std::string& name) const {
    const SoundRecord* record = find(name);
    return record ? record->channel->volume() : 0;
}

double CSoundBox::getSoundPosition(const std::string& name) const {
    const SoundRecord* record = find(name);
    return record ? record->channel->positionMs() : 0;
}

double CSoundBox::getSoundDuration(const std::string& name) const {
    const auto sound = getSoundObject(name);
    return sound ? sound->lengthMs() : 0;
}

std::shared_ptr<const Sound> CSoundBox::getSoundObject(const std::string& name) const {
    const SoundRecord* record = find(name);
    return record ? record->sound.lock() : nullptr;
}

bool CSoundBox::isSoundPaused(const std::string& name) const {
    const SoundRecord* record = find(name);
    return record && record->paused;
}

bool CSoundBox::isSoundPlaying(const std::string& name) const {
    const SoundRecord* record = find(name);
    return record && !record->paused && !record->stopped;
}

} // namespace vespry
