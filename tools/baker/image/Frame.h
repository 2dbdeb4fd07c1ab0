#pragma once

#include "baker/image/Image.h"

#include <string>

namespace vespry::baker {

/// A named image of an atlas, at the "_HD" density. All its measures are whole points, so that it can be halved.
struct Frame {
    std::string name;
    Image image;
    Box full; ///< The untrimmed picture: its size, and where in it `image` lies.
    /// Times the pixels a point of the other frames; only frames of one zoom share a page.
    double zoom = 1;

    static Frame whole(std::string name, Image image);

    /// Without its transparent margin, but for a rim that keeps the edges smooth when the frame is scaled.
    static Frame trimmed(std::string name, const Image& image);
};

} // namespace vespry::baker
