#pragma once

#include <memory>
#include <string>

namespace vespry {

class Sound;
class SoundChannel;
class Tween;

/// What the sound box knows of one registered sound. With neither mark set it counts as playing, which an effect also
/// does after it has played to its end.
struct SoundRecord {
    std::string name;
    /// `CSoundBox::TYPE_MUSIC` or `CSoundBox::TYPE_SFX`.
    int type = 0;
    /// Null while the asset is missing. A library sound belongs to its resource group and goes when that is unloaded,
    /// once no channel plays it any more; the next request for it finds it again.
    std::weak_ptr<const Sound> sound;
    /// Keeps an external sound, which no group holds.
    std::shared_ptr<const Sound> streamed;
    /// The newest one; idle when the sound has never played.
    std::shared_ptr<SoundChannel> channel;
    /// Milliseconds: where the last pause or stop left it, and where the last request asked it to start.
    double position = 0;
    double startTime = 0;
    double volume = 1;
    int loops = 0;
    /// It waits to go on from `position`.
    bool paused = false;
    /// A request starts it anew.
    bool stopped = true;
    /// An external sound that is still on its way; it starts on arrival if it counts as playing by then.
    bool buffering = false;
    /// The running fade.
    std::shared_ptr<Tween> tween;
};

} // namespace vespry
