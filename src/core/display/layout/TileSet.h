#pragma once

#include "core/display/layout/CLayoutTile.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace vespry {

class Sprite;

/// Fills a rectangle with up to thirteen pieces: corners, edges and a centre make a frame; two caps and a centre make a
/// bar. Pieces that the art lacks are mirrored from their opposites.
class TileSet {
public:
    /// In drawing order.
    enum Piece {
        CORNER_TOP_LEFT,
        CORNER_TOP_RIGHT,
        CORNER_BOTTOM_LEFT,
        CORNER_BOTTOM_RIGHT,
        CORNER_LEFT,
        CORNER_RIGHT,
        CORNER_TOP,
        CORNER_BOTTOM,
        CENTER_TOP,
        CENTER_RIGHT,
        CENTER_BOTTOM,
        CENTER_LEFT,
        CENTER,
        COUNT
    };

    /// What follows the asset's id in the id of each piece.
    static constexpr std::array<std::string_view, COUNT> TILE_CODES = {"_corner_left_top",
                                                                       "_corner_right_top",
                                                                       "_corner_left_bottom",
                                                                       "_corner_right_bottom",
                                                                       "_corner_left",
                                                                       "_corner_right",
                                                                       "_corner_top",
                                                                       "_corner_bottom",
                                                                       "_top",
                                                                       "_right",
                                                                       "_bottom",
                                                                       "_left",
                                                                       ""};
    /// Edges and the centre reach this far over their neighbours, so that no seam opens.
    static constexpr double TILE_OVERLAPING_PIXELS = 2;

    /// `textureOf` gives the texture for a piece's code, or null.
    static std::shared_ptr<Sprite> build(double width, double height, bool replicate,
                                         const std::function<TexturePtr(std::string_view code)>& textureOf);

private:
    TileSet(double width, double height) : mWidth(width), mHeight(height) {}

    void mirrorMissingPieces();
    void placeCorners();
    void placeCaps();
    void placeEdges(bool replicate);
    void placeCenter();
    std::shared_ptr<Sprite> draw() const;

    void alignX(CLayoutTile& tile, bool toRight) const;
    void alignY(CLayoutTile& tile, bool toBottom) const;
    /// 0 for a missing piece.
    double widthOf(Piece piece) const { return mTiles[piece] ? mTiles[piece]->width : 0; }
    double heightOf(Piece piece) const { return mTiles[piece] ? mTiles[piece]->height : 0; }

    double mWidth;
    double mHeight;
    std::array<std::optional<CLayoutTile>, COUNT> mTiles;
};

} // namespace vespry
