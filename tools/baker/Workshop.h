#pragma once

#include "baker/art/Drawing.h"
#include "baker/art/Renderer.h"
#include "baker/common/Cache.h"

#include <vector>

namespace vespry::baker {

/// What every kind of baking works with: the sources' folder, the renderer and the cache.
struct Workshop {
    Workshop(const Path& assetsFolder, const Path& cacheFolder);

    /// The drawings of each of these SVG sources, read side by side.
    std::vector<std::vector<Drawing>> read(const std::vector<Path>& sources) const;

    const Path assets;
    Renderer renderer;
    Cache cache;
};

inline bool isArtSource(const Path& file) {
    return file.extension() == ".svg";
}

} // namespace vespry::baker
