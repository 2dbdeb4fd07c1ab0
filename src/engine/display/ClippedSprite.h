#pragma once

#include "engine/display/Sprite.h"

namespace vespry {

/// A sprite whose children are drawn and touched only inside a rectangle of its own space. Clips nest. The sprite's
/// size ignores the clip. When it is rotated, drawing is clipped to the upright box around the rectangle.
class ClippedSprite : public Sprite {
public:
    const std::optional<Rect>& clipRect() const { return mClipRect; }
    /// None shows everything.
    void setClipRect(std::optional<Rect> rect) { mClipRect = rect; }
    void setClipRect(const Rect& rect) { mClipRect = rect; }

    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer, const RenderState& state) override;

private:
    std::optional<Rect> mClipRect;
};

} // namespace vespry
