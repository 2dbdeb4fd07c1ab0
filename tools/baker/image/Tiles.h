#pragma once

#include "baker/image/Frame.h"

#include <string>
#include <vector>

namespace vespry::baker {

/// How a drawing is cut into the pieces of a tiled sprite: nine with both measures, a left and a right cap with a
/// width alone, a top and a bottom cap with a height alone.
struct Tiles {
    int cornerWidth = 0; ///< In points.
    int cornerHeight = 0;
    std::string suffix;

    /// The pieces that show anything, named as the layout composer asks for them.
    std::vector<Frame> cut(const std::string& name, const Image& drawing) const;
};

} // namespace vespry::baker
