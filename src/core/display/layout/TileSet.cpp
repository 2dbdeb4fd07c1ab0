/*
 * Lays out the pieces of a frame or bar in a rectangle and returns them as images in one sprite.
 * `build` runs the steps in a fixed order: it collects the textures, fills gaps by mirroring,
 * places corners, caps and edges, fits the centre into what they leave, and draws. The steps share
 * the array of optional tiles, in which an empty entry is a piece that neither the art nor a
 * mirror supplied.
 */
#include "core/display/layout/TileSet.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <cmath>

namespace vespry {
namespace {

using enum TileSet::Piece;

constexpr double OVERLAP = TileSet::TILE_OVERLAPING_PIXELS;

struct Mirror {
    TileSet::Piece target;
    TileSet::Piece source;
    double flipX;
    double flipY;
};

/// In order: a piece filled here can be the source of a later one. Top corners never come from bottom ones.
constexpr Mirror MIRRORS[] = {
    {CENTER_LEFT, CENTER_RIGHT, -1, 1},
    {CENTER_BOTTOM, CENTER_TOP, 1, -1},
    {CENTER_RIGHT, CENTER_LEFT, -1, 1},
    {CENTER_TOP, CENTER_BOTTOM, 1, -1},
    {CORNER_BOTTOM, CORNER_TOP, 1, -1},
    {CORNER_TOP, CORNER_BOTTOM, 1, -1},
    {CORNER_RIGHT, CORNER_LEFT, -1, 1},
    {CORNER_LEFT, CORNER_RIGHT, -1, 1},
    {CORNER_BOTTOM_RIGHT, CORNER_BOTTOM_LEFT, -1, 1},
    {CORNER_BOTTOM_RIGHT, CORNER_TOP_LEFT, -1, -1},
    {CORNER_BOTTOM_RIGHT, CORNER_TOP_RIGHT, 1, -1},
    {CORNER_BOTTOM_LEFT, CORNER_BOTTOM_RIGHT, -1, 1},
    {CORNER_TOP_RIGHT, CORNER_TOP_LEFT, -1, 1},
    {CORNER_TOP_LEFT, CORNER_TOP_RIGHT, -1, 1},
};

} // namespace

std::shared_ptr<Sprite> TileSet::build(double width, double height, bool replicate,
                                       const std::function<TexturePtr(std::string_view code)>& textureOf) {
    TileSet set(width, height);
    for (std::size_t piece = 0; piece < COUNT; ++piece) {
        if (TexturePtr texture = textureOf(TILE_CODES[piece]))
            set.mTiles[piece].emplace(texture);
    }
    // Mirroring comes first because the later steps place and measure the pieces it adds. The
    // centre comes after the caps because it needs their scaled thickness.
    set.mirrorMissingPieces();
    set.placeCorners();
    set.placeCaps();
    set.placeEdges(replicate);
    set.placeCenter();
    return set.draw();
}

void TileSet::mirrorMissingPieces() {
    for (const auto& [target, source, flipX, flipY] : MIRRORS) {
        // Art that exists is never replaced. The copy brings its source's flips along, so they
        // multiply: with just a top left corner, the bottom right one gets -1,-1, and the bottom
        // left one, taken from that, gets 1,-1.
        if (mTiles[target] || !mTiles[source])
            continue;
        mTiles[target] = mTiles[source];
        mTiles[target]->flipX *= flipX;
        mTiles[target]->flipY *= flipY;
    }
}

// A tile with a negative scale extends to the left of its position, so it is placed one width
// further right. At the right of a width of 200, a mirrored tile 30 wide gets x 200 and covers 170
// to 200.
void TileSet::alignX(CLayoutTile& tile, bool toRight) const {
    tile.x = (toRight ? mWidth - tile.width : 0) + (tile.flipX < 0 ? tile.width : 0);
}

void TileSet::alignY(CLayoutTile& tile, bool toBottom) const {
    tile.y = (toBottom ? mHeight - tile.height : 0) + (tile.flipY < 0 ? tile.height : 0);
}

void TileSet::placeCorners() {
    for (const Piece piece : {CORNER_TOP_LEFT, CORNER_TOP_RIGHT, CORNER_BOTTOM_LEFT, CORNER_BOTTOM_RIGHT}) {
        if (auto& tile = mTiles[piece]) {
            alignX(*tile, piece == CORNER_TOP_RIGHT || piece == CORNER_BOTTOM_RIGHT);
            alignY(*tile, piece == CORNER_BOTTOM_LEFT || piece == CORNER_BOTTOM_RIGHT);
        }
    }
}

void TileSet::placeCaps() {
    for (const Piece piece : {CORNER_LEFT, CORNER_RIGHT}) {
        if (auto& tile = mTiles[piece]) {
            // Keeps the proportions while the cap takes the full height: 20 by 40 in a height of
            // 60 becomes 30 by 60. The width has to be worked out before the old height is
            // overwritten.
            tile->width = std::ceil(tile->width * mHeight / tile->height);
            tile->height = mHeight;
            alignX(*tile, piece == CORNER_RIGHT);
        }
    }
    for (const Piece piece : {CORNER_TOP, CORNER_BOTTOM}) {
        if (auto& tile = mTiles[piece]) {
            tile->height = std::ceil(tile->height * mWidth / tile->width);
            tile->width = mWidth;
            alignY(*tile, piece == CORNER_BOTTOM);
        }
    }
}

void TileSet::placeEdges(bool replicate) {
    for (const Piece piece : {CENTER_TOP, CENTER_BOTTOM}) {
        if (auto& tile = mTiles[piece]) {
            // With sides 30 wide in a width of 200, the edge starts at 28 and is 144 wide, so it
            // ends at 172, 2 inside the right side. Mirroring flips these two pieces only
            // vertically, so x needs no allowance for a flip.
            tile->x = widthOf(CENTER_LEFT) - OVERLAP;
            tile->width = mWidth - widthOf(CENTER_LEFT) - widthOf(CENTER_RIGHT) + 2 * OVERLAP;
            tile->replicateFlipX = replicate;
            alignY(*tile, piece == CENTER_BOTTOM);
        }
    }
    for (const Piece piece : {CENTER_LEFT, CENTER_RIGHT}) {
        if (auto& tile = mTiles[piece]) {
            tile->y = heightOf(CENTER_TOP) - OVERLAP;
            tile->height = mHeight - heightOf(CENTER_TOP) - heightOf(CENTER_BOTTOM) + 2 * OVERLAP;
            tile->replicateFlipY = replicate;
            alignX(*tile, piece == CENTER_RIGHT);
        }
    }
}

void TileSet::placeCenter() {
    auto& center = mTiles[CENTER];
    if (!center)
        return;
    // How far the centre stays away from one border: the neighbour's size less the overlap, or 0
    // without a neighbour. A cap takes precedence over an edge.
    const auto inset = [this](Piece cap, Piece edge, double CLayoutTile::*size) {
        const auto& neighbour = mTiles[cap] ? mTiles[cap] : mTiles[edge];
        return neighbour ? *neighbour.*size - OVERLAP : 0;
    };
    center->x = inset(CORNER_LEFT, CENTER_LEFT, &CLayoutTile::width);
    center->y = inset(CORNER_TOP, CENTER_TOP, &CLayoutTile::height);
    // Needs the x set above. Two caps 30 wide in a width of 200 give x 28 and a width of 200 - 28
    // - 28 = 144.
    center->width = mWidth - center->x - inset(CORNER_RIGHT, CENTER_RIGHT, &CLayoutTile::width);
    center->height = mHeight - center->y - inset(CORNER_BOTTOM, CENTER_BOTTOM, &CLayoutTile::height);
}

std::shared_ptr<Sprite> TileSet::draw() const {
    auto sprite = create<Sprite>();
    for (const auto& tile : mTiles) {
        if (!tile || tile->width == 0 || tile->height == 0)
            continue;
        const auto image = sprite->addChild(create<Image>(tile->asset));
        // The scale is the wanted size over the texture's size, and its sign carries the flip.
        image->setScaleX(tile->flipX * tile->width / tile->asset->width() / (tile->replicateFlipX ? 2 : 1));
        image->setScaleY(tile->flipY * tile->height / tile->asset->height() / (tile->replicateFlipY ? 2 : 1));
        image->setPosition(std::trunc(tile->x), std::trunc(tile->y));
        image->setSmoothing(Smoothing::None);
    }
    // Without any texture the result is an empty sprite, not null.
    if (sprite->numChildren() > 0)
        sprite->flatten();
    return sprite;
}

} // namespace vespry
