#pragma once

#include "platform/gpu/Bitmap.h"

#include <SDL_surface.h>
#include <memory>

namespace vespry {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface that borrows the bitmap's pixels, for SDL to read.
inline SdlSurface viewAsSurface(const Bitmap& bitmap) {
    constexpr int BYTES_PER_PIXEL = sizeof(Rgba);
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels().data()), bitmap.width(),
                                               bitmap.height(), BYTES_PER_PIXEL * 8, bitmap.width() * BYTES_PER_PIXEL,
                                               SDL_PIXELFORMAT_RGBA32),
            &SDL_FreeSurface};
}

} // namespace vespry
