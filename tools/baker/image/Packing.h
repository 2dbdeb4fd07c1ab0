#pragma once

#include "baker/image/Image.h"

#include <optional>
#include <vector>

namespace vespry::baker {

/// Boxes placed on a page without overlap, in the order in which they were given.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Box> boxes;
};

/// Places boxes of these sizes within `width` by `height`, if they fit.
std::optional<Packing> pack(const std::vector<Box>& sizes, int width, int height);

/// The smallest page of at most `maxSide` that holds them, if there is one.
std::optional<Packing> packTightly(const std::vector<Box>& sizes, int maxSide);

} // namespace vespry::baker
