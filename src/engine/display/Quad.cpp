/*
 * Draws a rectangle with a colour and an alpha for each corner, premultiplied afresh at every draw
 * because the inherited alpha comes in with the render state.
 */
#include "engine/display/Quad.h"

#include "engine/render/Renderer.h"

namespace vespry {

Quad::Quad(double width, double height, Color color)
    : mArea{0, 0, width, height}, mColors{color, color, color, color} {}

void Quad::render(Renderer& renderer, const RenderState& state) {
    renderer.drawRect(state, mArea, shadedCorners(state.alpha));
}

CornerColors Quad::shadedCorners(double alpha) const {
    CornerColors shaded;
    for (std::size_t corner = 0; corner < shaded.size(); ++corner)
        shaded[corner] = premultiplied(mColors[corner], mAlphas[corner] * alpha);
    return shaded;
}

} // namespace vespry
