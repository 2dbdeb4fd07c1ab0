#pragma once

#include "engine/display/Sprite.h"
#include "engine/render/Color.h"

#include <span>

namespace vespry {

class CLayoutComposer;

/// One box of the pay table: the layout's "area_bg" with a shadow under it. The pages fill it.
class PayTableCard final : public Sprite {
public:
    explicit PayTableCard(CLayoutComposer& composer);

    /// Of the frame; the shadow reaches a little further down.
    double frameWidth() const { return mFrame.width; }
    double frameHeight() const { return mFrame.height; }

    /// Draws the reels' window as a grid, with the cell of each reel's row filled. A negative row is no cell.
    void addPattern(const Rect& area, std::span<const int> rows, Color color);

private:
    void addQuad(const Rect& area, Color color);

    Rect mFrame;
};

} // namespace vespry
