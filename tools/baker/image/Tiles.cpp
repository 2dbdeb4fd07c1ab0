/*
 * Cuts a drawing along two vertical and two horizontal lines into a grid of three by three, and
 * names each piece by its place in the grid. Pieces that show nothing are left out. The others
 * lose their translucent pixels where a neighbour will be laid over them or under them.
 */
#include "baker/image/Tiles.h"

#include <array>

namespace vespry::baker {

namespace {

/// The composer lays edges this far over the corners, and the centre this far over both.
constexpr int OVERLAP = 2 * HD_DENSITY;
constexpr int MIDDLE = 1;

using Codes = std::array<std::array<const char*, 3>, 3>;
constexpr Codes FRAME_CODES{{{"_corner_left_top", "_top", "_corner_right_top"},
                             {"_left", "", "_right"},
                             {"_corner_left_bottom", "_bottom", "_corner_right_bottom"}}};
constexpr Codes BAR_CODES{{{"", "_corner_top", ""}, {"_corner_left", "", "_corner_right"}, {"", "_corner_bottom", ""}}};

// Only the side that faces the middle counts: with an overlap of 4, a left piece 40 wide is
// affected at x 36 to 39, a right piece at x 0 to 3, and a middle one nowhere.
bool isOverlapped(int third, int position, int length) {
    return (third < MIDDLE && position >= length - OVERLAP) || (third > MIDDLE && position < OVERLAP);
}

/// What is translucent would show twice where pieces overlap, as a seam. What is opaque stays, to close any gap.
void clearOverlap(Image& piece, int column, int row) {
    for (int y = 0; y < piece.height(); ++y) {
        for (int x = 0; x < piece.width(); ++x) {
            const bool overlapped = isOverlapped(column, x, piece.width()) || isOverlapped(row, y, piece.height());
            if (overlapped && piece.at(x, y).alpha < Pixel::OPAQUE)
                piece.at(x, y) = {};
        }
    }
}

} // namespace

std::vector<Frame> Tiles::cut(const std::string& name, const Image& drawing) const {
    // A corner of 0 gives the cuts 0, 0, length, length: the outer thirds have no extent and the
    // middle one takes the whole length. That is why BAR_CODES has names only in its middle row
    // and middle column.
    const auto cutsAlong = [](int length, int corner) {
        return std::array{0, corner * HD_DENSITY, length - corner * HD_DENSITY, length};
    };
    const auto xs = cutsAlong(drawing.width(), cornerWidth);
    const auto ys = cutsAlong(drawing.height(), cornerHeight);
    const Codes& codes = cornerWidth > 0 && cornerHeight > 0 ? FRAME_CODES : BAR_CODES;

    std::vector<Frame> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Image piece = drawing.cut({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]});
            if (piece.visibleBox().isEmpty())
                continue;
            clearOverlap(piece, column, row);
            pieces.push_back(Frame::whole(name + codes[row][column] + suffix, std::move(piece)));
        }
    }
    return pieces;
}

} // namespace vespry::baker
