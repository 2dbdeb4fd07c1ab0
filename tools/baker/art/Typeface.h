#pragma once

#include "baker/common/Files.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vespry::baker {

/// The outlines and spacing of the game's typeface. All lettering is drawn as paths made from them, so no font of the
/// machine can slip in. Measures are in ems, from the pen on the baseline, with y growing downwards.
class Typeface {
public:
    struct Point {
        double x = 0;
        double y = 0;
    };

    /// One command of an SVG path.
    struct Segment {
        char command;
        std::vector<Point> points;
    };

    struct Glyph {
        double advance = 0;
        std::vector<Segment> outline;
    };

    using Kernings = std::map<std::pair<char32_t, char32_t>, double>;

    explicit Typeface(const Path& file);

    const std::map<char32_t, Glyph>& glyphs() const { return mGlyphs; }
    const Kernings& kernings() const { return mKernings; }
    double capitalHeight() const { return mCapitalHeight; }

    /// Throws std::invalid_argument for a letter that the typeface lacks.
    const Glyph& glyph(char32_t letter) const;
    double kerning(char32_t first, char32_t second) const;

private:
    std::map<char32_t, Glyph> mGlyphs;
    Kernings mKernings;
    double mCapitalHeight = 0;
};

} // namespace vespry::baker
