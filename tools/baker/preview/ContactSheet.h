#pragma once

#include "baker/art/Picture.h"
#include "baker/image/Image.h"

#include <string>
#include <vector>

namespace vespry::baker {

struct Workshop;

/// One image of many pictures, each with its name and size, for an artist to look at.
struct ContactSheet {
    int density = HD_DENSITY;
    std::string background = "#4a3a8c";

    Image draw(const std::vector<Picture>& pictures, Workshop& workshop) const;
};

} // namespace vespry::baker
