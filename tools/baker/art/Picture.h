#pragma once

#include "baker/art/Drawing.h"
#include "baker/image/Frame.h"
#include "baker/image/Tiles.h"

#include <optional>
#include <string>
#include <vector>

namespace vespry::baker {

class Cache;
class Renderer;

/// A drawing that becomes an image of the game, or the pieces of a tiled sprite.
class Picture {
public:
    explicit Picture(Drawing drawing);

    const Path& source() const { return mSource; }
    const std::string& name() const { return mName; }

    /// Tells apart the tile sets that share a name, such as a bar and its fill.
    std::string fullName() const { return mTiles ? mName + mTiles->suffix : mName; }

    /// Whether it is an image file of its own instead of a part of an atlas.
    bool isSingle() const { return mIsSingle; }
    /// How many times its size the game may show it: it is drawn with that many times the pixels of the others.
    double zoom() const { return mZoom; }

    /// Changes whenever the picture's frames would.
    std::string fingerprint() const;

    /// The cached image file, which is drawn now if there is none.
    Path render(Renderer& renderer, Cache& cache, int density = HD_DENSITY) const;

    std::vector<Frame> framesOf(const Image& rendered) const;

private:
    void readAttributes(Attributes attributes);
    std::string recipe(int density) const;

    Path mSource;
    std::string mMarkup;
    std::string mName;
    int mWidth = 0;
    int mHeight = 0;
    bool mIsSingle = false;
    bool mIsTrimmed = true;
    double mZoom = 1;
    std::optional<Tiles> mTiles;
};

} // namespace vespry::baker
