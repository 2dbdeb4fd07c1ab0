#pragma once

#include <string_view>

namespace vespry::baker {

/// How many seconds the bars of a MIDI file last, closing rests included and the ring of the last notes not.
double midiSeconds(std::string_view file);

} // namespace vespry::baker
