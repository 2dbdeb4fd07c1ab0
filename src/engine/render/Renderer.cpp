#include "engine/render/Renderer.h"

#include "base/Numbers.h"
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vespry {

namespace {

constexpr std::size_t INITIAL_VERTICES = 4096;
/// Far beyond any target, yet safe to add and subtract as whole numbers.
constexpr double FARTHEST_PIXEL = 1 << 20;

Blend blendOf(BlendMode mode, Blend inherited) {
    switch (mode) {
    case BlendMode::Inherit:
        break;
    case BlendMode::Normal:
        return {BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
    case BlendMode::Add:
        return {BlendFactor::One, BlendFactor::One};
    case BlendMode::Screen:
        return {BlendFactor::One, BlendFactor::OneMinusSourceColor};
    case BlendMode::Erase:
        return {BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
    }
    return inherited;
}

int nearestPixel(double position) {
    return toInt(std::round(std::clamp(position, -FARTHEST_PIXEL, FARTHEST_PIXEL)));
}

} // namespace

RenderState RenderState::clippedTo(const Rect& local) const {
    const Rect area = matrix.apply(local);
    int left = nearestPixel(area.x);
    int top = nearestPixel(area.y);
    int right = nearestPixel(area.right());
    int bottom = nearestPixel(area.bottom());
    if (clip) {
        left = std::max(left, clip->x);
        top = std::max(top, clip->y);
        right = std::min(right, clip->x + clip->width);
        bottom = std::min(bottom, clip->y + clip->height);
    }
    return {matrix, alpha, blend, PixelRect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)}};
}

void Renderer::resetCounters() {
    mDrawCalls = 0;
    mVertexTotal = 0;
}

void Renderer::drawObject(DisplayObject& object, const RenderState& parentState) {
    if (!object.visible() || object.alpha() == 0 || object.scaleX() == 0 || object.scaleY() == 0)
        return;
    object.render(*this, {object.transform().then(parentState.matrix), parentState.alpha * object.alpha(),
                          blendOf(object.blendMode(), parentState.blend), parentState.clip});
}

void Renderer::drawRect(const RenderState& state, const Rect& area, const CornerColors& colors) {
    if (!continuesBatch(state) || (mBatchPage && !mBatchPage->white))
        beginBatch(state, nullptr, true);
    const PageCoords white = mBatchPage ? *mBatchPage->white : PageCoords{};
    appendQuad(state.matrix, area, {white, white, white, white}, colors);
}

void Renderer::drawTexture(const RenderState& state, const Texture& texture, const Rect& area, Rgba color) {
    const double stretchX = area.width / texture.width();
    const double stretchY = area.height / texture.height();
    const Rect& stored = texture.storedArea();
    const Rect covered{area.x + stored.x * stretchX, area.y + stored.y * stretchY, stored.width * stretchX,
                       stored.height * stretchY};
    drawRegion(state, texture, covered, texture.pageCorners(), {color, color, color, color}, true);
}

void Renderer::drawRegion(const RenderState& state, const Texture& texture, const Rect& area,
                          const CornerCoords& coords, const CornerColors& colors, bool smooth) {
    const TexturePage& page = texture.page();
    if (!page.gpu)
        return;
    const bool continues = continuesBatch(state);
    if (continues && !mBatchPage && page.white) {
        // The plain quads collected so far can come from this page too.
        for (Vertex& vertex : std::span(mVertices).first(mBatchSize)) {
            vertex.u = page.white->u;
            vertex.v = page.white->v;
        }
        mBatchPage = &page;
        mBatch.texture = page.gpu.get();
        mBatch.smooth = smooth;
    } else if (!continues || mBatchPage != &page || mBatch.smooth != smooth) {
        beginBatch(state, &page, smooth);
    }
    appendQuad(state.matrix, area, coords, colors);
}

void Renderer::setTarget(GpuTexture* target) {
    flush();
    mTarget = target;
    mDevice.setTarget(target);
}

void Renderer::flush() {
    if (mBatchSize == 0)
        return;
    const auto batch = std::span(mVertices).first(std::exchange(mBatchSize, 0));
    ++mDrawCalls;
    mVertexTotal += static_cast<int>(batch.size());
    mDevice.drawQuads(mBatch, batch);
    batchDrawn.emit(mBatch, batch);
}

bool Renderer::continuesBatch(const RenderState& state) const {
    return mBatchSize > 0 && mBatch.blend == state.blend && mBatch.clip == state.clip;
}

void Renderer::beginBatch(const RenderState& state, const TexturePage* page, bool smooth) {
    flush();
    mBatchPage = page;
    mBatch = {page ? page->gpu.get() : nullptr, state.blend, smooth, state.clip};
}

void Renderer::appendQuad(const Matrix& matrix, const Rect& area, const CornerCoords& coords,
                          const CornerColors& colors) {
    if (mBatchSize == mVertices.size())
        mVertices.resize(std::max(INITIAL_VERTICES, 2 * mBatchSize));

    const std::array corners = {area.topLeft(), Point{area.right(), area.y}, Point{area.x, area.bottom()},
                                Point{area.right(), area.bottom()}};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Point pixel = matrix.apply(corners[corner]);
        mVertices[mBatchSize + corner] = {static_cast<float>(pixel.x), static_cast<float>(pixel.y), colors[corner],
                                          coords[corner].u, coords[corner].v};
    }
    mBatchSize += VERTICES_PER_QUAD;
}

} // namespace vespry
