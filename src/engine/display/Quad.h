#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Color.h"

#include <array>

namespace vespry {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

/// A coloured rectangle. Each corner has a colour and an alpha of its own, blended across the face.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE);

    /// That of the top-left corner.
    Color color() const { return mColors[0]; }
    void setColor(Color color) { mColors.fill(color); }

    double cornerAlpha(Corner corner) const { return mAlphas[indexOf(corner)]; }
    void setCornerAlpha(Corner corner, double alpha) { mAlphas[indexOf(corner)] = alpha; }

    std::optional<Rect> extent(const Matrix& matrix) const override { return matrix.apply(mArea); }
    void render(Renderer& renderer, const RenderState& state) override;

protected:
    static std::size_t indexOf(Corner corner) { return static_cast<std::size_t>(corner); }

    /// The rectangle in the quad's own space.
    const Rect& area() const { return mArea; }
    void setArea(double width, double height) { mArea = {0, 0, width, height}; }
    /// The corners' premultiplied colours under an inherited alpha.
    CornerColors shadedCorners(double alpha) const;

private:
    Rect mArea;
    std::array<Color, 4> mColors;
    std::array<double, 4> mAlphas = {1, 1, 1, 1};
};

} // namespace vespry
