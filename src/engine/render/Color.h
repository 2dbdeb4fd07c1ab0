#pragma once

#include "platform/gpu/Rgba.h"

#include <array>
#include <cstdint>

namespace vespry {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

/// Premultiplied, in the order top left, top right, bottom left, bottom right.
using CornerColors = std::array<Rgba, 4>;

/// A colour as the renderer takes it. The alpha is kept within 0 to 1.
inline Rgba premultiplied(Color color, double alpha) {
    const Rgba opaque = Rgba::fromRgb(color);
    if (alpha >= 1)
        return opaque;
    if (!(alpha > 0))
        return {};
    const auto fade = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5); };
    return {fade(opaque.red), fade(opaque.green), fade(opaque.blue), fade(opaque.alpha)};
}

} // namespace vespry
