/*
 * Creates a GPU texture that can be drawn into, and points the engine's renderer at it for the
 * length of each drawing, clearing or reading. Since the renderer also serves other targets, the
 * previous one is put back afterwards.
 */
#include "engine/texture/RenderTexture.h"

#include "base/Numbers.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "platform/gpu/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace vespry {

namespace {

/// Whole, so that a size in whole points stays what it is.
double scaleOrScreen(std::optional<double> scale) {
    constexpr double TOLERANCE = 0.01;
    // A screen factor of 1.5 becomes 2, while 2.005 stays 2 thanks to the tolerance. A scale that
    // is passed in is taken as it is, even if not whole.
    return scale ? *scale : std::max(1.0, std::ceil(Engine::current().contentScaleFactor() - TOLERANCE));
}

std::shared_ptr<GpuTexture> createTarget(double width, double height, double scale) {
    // 10.2 points at a scale of 2 take 21 pixels, and a size of 0 still gets one.
    const auto pixels = [scale](double points) { return std::max(1, toInt(std::ceil(points * scale))); };
    return Engine::current().device().createTarget({pixels(width), pixels(height)});
}

/// Points the renderer at a texture, and afterwards back at what it was drawing into.
template <class Work>
void withTarget(const TexturePage& page, Work work) {
    if (!page.gpu)
        return;
    Renderer& renderer = Engine::current().renderer();
    GpuTexture* previous = renderer.target();
    renderer.setTarget(page.gpu.get());
    work(renderer);
    renderer.setTarget(previous);
}

} // namespace

RenderTexture::RenderTexture(double width, double height, std::optional<double> scale)
    : Texture(createTarget(width, height, scaleOrScreen(scale)), scaleOrScreen(scale)) {}

void RenderTexture::draw(DisplayObject& object, const Matrix& matrix, double alpha) {
    // The texture's scale comes last, so the caller's matrix works in points: a shift by 10 at a
    // scale of 2 moves 20 pixels.
    const RenderState state{matrix.then({scale(), 0, 0, scale(), 0, 0}), alpha, Blend{}, std::nullopt};
    withTarget(page(), [&](Renderer& renderer) { renderer.drawObject(object, state); });
}

void RenderTexture::clear() {
    withTarget(page(), [](Renderer& renderer) { renderer.device().clear({}); });
}

Bitmap RenderTexture::toBitmap() const {
    Bitmap bitmap;
    withTarget(page(), [&](Renderer& renderer) { bitmap = renderer.device().readPixels(); });
    return bitmap;
}

} // namespace vespry
