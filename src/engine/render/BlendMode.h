#pragma once

#include <cstdint>

namespace vespry {

/// How an object's pixels combine with those beneath it.
enum class BlendMode : std::uint8_t {
    Inherit, ///< As the parent.
    Normal,
    Add,
    Screen,
    Erase, ///< Makes a render texture transparent where the object is opaque.
};

} // namespace vespry
