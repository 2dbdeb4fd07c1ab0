#pragma once

#include <string>
#include <string_view>

namespace vespry::baker {

class Typeface;

/// How a line of text is set. The origin lies halfway up its capitals.
struct Lettering {
    double size = 0;
    double spacing = 0;  ///< Between letters, in ems.
    double maxWidth = 0; ///< A wider line shrinks to this; 0 for no limit.
    double arc = 0;      ///< The radius of the arch that the line follows; negative for a bowl, 0 for straight.
    double anchor = 0.5; ///< The share of the line that lies left of the origin.

    /// The line's outline as the data of an SVG path.
    std::string pathOf(std::u32string_view text, const Typeface& typeface) const;
};

} // namespace vespry::baker
