/*
 * Walks through the chunks of a MIDI file without playing anything. The header gives the ticks in
 * a beat, and each further chunk is read as a track for its last tick and its tempo changes. These
 * go into one map for all tracks, since a tempo set in one track holds for the others too. The
 * longest track, rounded to whole sixteenths, is then converted to seconds tempo by tempo.
 */
#include "baker/sound/MidiLength.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace vespry::baker {

namespace {

constexpr long FIRST_STATUS = 0x80;
constexpr long PROGRAM_CHANGE = 0xC0;
constexpr long PITCH_BEND = 0xE0;
constexpr long SYSTEM_EXCLUSIVE = 0xF0;
constexpr long META_EVENT = 0xFF;
constexpr long SET_TEMPO = 0x51;
constexpr long DEFAULT_MICROSECONDS_PER_BEAT = 500'000;

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : mRest(bytes) {}

    bool isEmpty() const { return mRest.empty(); }

    Bytes take(size_t count) {
        if (count > mRest.size())
            throw std::invalid_argument("the MIDI file is cut short");
        const Bytes taken(mRest.substr(0, count));
        mRest.remove_prefix(count);
        return taken;
    }

    long number(size_t count) {
        long value = 0;
        for (const char byte : take(count).mRest)
            value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    /// Seven bits a byte; the eighth says that more follow.
    long variableNumber() {
        long value = 0;
        long byte = 0;
        do {
            byte = number(1);
            value = value << 7 | (byte & 0x7F);
        } while (byte >= FIRST_STATUS);
        return value;
    }

    /// The content of a chunk, whatever its kind.
    Bytes chunk() {
        take(4);
        return take(number(4));
    }

private:
    std::string_view mRest;
};

/// Gives the track's last tick, and notes its tempo changes by tick.
long readTrack(Bytes track, std::map<long, long>& tempos) {
    long tick = 0;
    long status = 0;
    while (!track.isEmpty()) {
        tick += track.variableNumber();
        const long first = track.number(1);
        if (first >= SYSTEM_EXCLUSIVE) {
            // Only a meta event has a type byte before its length. The `&&` leaves that byte
            // unread for system exclusive events, where the length follows directly.
            const bool isTempo = first == META_EVENT && track.number(1) == SET_TEMPO;
            Bytes data = track.take(track.variableNumber());
            if (isTempo)
                tempos[tick] = data.number(3);
            continue;
        }
        // An event may leave out its status byte if it equals the last one. `first` is then
        // already its first data byte, so one less is left to skip.
        const bool repeatsStatus = first < FIRST_STATUS;
        status = repeatsStatus ? status : first;
        const size_t dataBytes = status >= PROGRAM_CHANGE && status < PITCH_BEND ? 1 : 2;
        track.take(repeatsStatus ? dataBytes - 1 : dataBytes);
    }
    return tick;
}

} // namespace

double midiSeconds(std::string_view file) {
    Bytes bytes(file);
    Bytes header = bytes.chunk();
    header.take(4);
    const long ticksPerBeat = header.number(2);

    // The default holds until the first tempo change; a change at tick 0 replaces it.
    std::map<long, long> tempos{{0, DEFAULT_MICROSECONDS_PER_BEAT}};
    long end = 0;
    while (!bytes.isEmpty())
        end = std::max(end, readTrack(bytes.chunk(), tempos));
    // abc2midi adds a few ticks after the last bar, which would put a hiccup into a loop.
    const long sixteenth = std::max(1L, ticksPerBeat / 4);
    // At 480 ticks a beat a sixteenth has 120, so an end at 7685 becomes 64 * 120 = 7680.
    end = (end + sixteenth / 2) / sixteenth * sixteenth;

    long tickMicroseconds = 0;
    // Goes backwards, so that each tempo lasts from its own tick to the start of the one after it;
    // a change past the end adds nothing. With 480 ticks a beat, 500000 from tick 0, 250000 from
    // tick 960 and an end at 1920, the sum is 720000000, which is 1.5 seconds.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const long start = std::min(tempo->first, end);
        tickMicroseconds += (end - start) * tempo->second;
        end = start;
    }
    return static_cast<double>(tickMicroseconds) / static_cast<double>(ticksPerBeat) / 1e6;
}

} // namespace vespry::baker
