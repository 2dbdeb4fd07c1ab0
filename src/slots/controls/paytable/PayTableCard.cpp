/*
 * Builds a framed box with a shadow and draws pay line grids into it out of plain rectangles. What
 * is added later lies on top, so the order of the calls decides what covers what: shadow before
 * frame, background before cells, cells before grid lines.
 */
#include "slots/controls/paytable/PayTableCard.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/resources/CResourceMng.h"
#include "engine/display/Image.h"

namespace vespry {

namespace {

constexpr int GRID_COLUMNS = 5;
constexpr int GRID_ROWS = 3;
/// Any thicker, and the gold swallows the yellow and orange lines' cells.
constexpr double GRID_LINE = 1;
constexpr Color GRID_BACKGROUND = 0x3F0114;
constexpr Color GRID_COLOR = 0xFFB128;
/// How much of the shadow's height lies behind the frame.
constexpr double SHADOW_HIDDEN = 1.0 / 2 + 1.0 / 3;

} // namespace

PayTableCard::PayTableCard(CLayoutComposer& composer) : mFrame(composer.getArea("area_bg").rectangle()) {
    const auto shadow = addChild(
        create<Image>(CResourceMng::getInstance().getTexture("area_bg_shadow", CResourceConstants::GROUP_POPUPS)));
    shadow->setWidth(mFrame.width);
    // Five sixths of the shadow lie behind the frame: of a height of 60, only 10 show below it.
    shadow->setPosition(mFrame.x, mFrame.bottom() - shadow->height() * SHADOW_HIDDEN);
    addChild(composer.getTiledSprite("area_bg"));
}

void PayTableCard::addPattern(const Rect& area, std::span<const int> rows, Color color) {
    const double cellWidth = area.width / GRID_COLUMNS;
    const double cellHeight = area.height / GRID_ROWS;
    addQuad(area, GRID_BACKGROUND);
    // One pass more than there are columns. With five rows given, the last pass fills no cell and
    // draws just the closing line on the right.
    for (int column = 0; column <= GRID_COLUMNS; ++column) {
        const double x = area.x + cellWidth * column;
        if (column < std::ssize(rows) && rows[column] >= 0)
            addQuad({x, area.y + cellHeight * rows[column], cellWidth, cellHeight}, color);
        addQuad({x, area.y, GRID_LINE, area.height}, GRID_COLOR);
    }
    // The extra width covers the closing vertical line, which starts at the area's right edge, and
    // so fills the corner.
    for (int row = 0; row <= GRID_ROWS; ++row)
        addQuad({area.x, area.y + cellHeight * row, area.width + GRID_LINE, GRID_LINE}, GRID_COLOR);
}

void PayTableCard::addQuad(const Rect& area, Color color) {
    addChild(create<Quad>(area.width, area.height, color))->setPosition(area.x, area.y);
}

} // namespace vespry
