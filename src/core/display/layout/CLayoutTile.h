#pragma once

#include "engine/texture/Texture.h"

#include <utility>

namespace vespry {

/// One piece of a tiled sprite.
struct CLayoutTile {
    explicit CLayoutTile(TexturePtr texture)
        : asset(std::move(texture)), width(asset->width()), height(asset->height()) {}

    TexturePtr asset;
    /// A mirrored piece reaches back from its position.
    double x = 0;
    double y = 0;
    double width;
    double height;
    /// 1, or -1 when mirrored.
    double flipX = 1;
    double flipY = 1;
    /// The piece covers only half its span.
    bool replicateFlipX = false;
    bool replicateFlipY = false;
};

} // namespace vespry
