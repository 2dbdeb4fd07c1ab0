/*
 * Collects quads as vertices in target pixels and draws them later in batches. The drawing methods
 * end in addQuad, which writes the vertices and asks batchFor for a batch index; flush then sorts
 * the vertices by batch and hands each batch to the device. Vertices and batches therefore belong
 * to the current target until flush empties them, and setTarget flushes before it switches.
 * Batches go out in the order they were opened, which is what batchFor relies on when it lets a
 * quad join an earlier one.
 */
#include "engine/render/Renderer.h"

#include "base/Numbers.h"
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vespry {

namespace {

// The source is already multiplied by its alpha, so it is added whole and only what lies beneath
// is dimmed. White at alpha 128 of 255 over white gives 128 + 127 = 255.
constexpr Blend DRAWING_OVER{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
constexpr Blend ADDING{BlendFactor::One, BlendFactor::One};
constexpr std::size_t INITIAL_QUADS = 1024;
constexpr std::size_t INITIAL_BATCHES = 64;
/// A quad looks for a batch to join among the last so many, which keeps the search short.
constexpr std::size_t BATCHES_LOOKED_BACK = 16;
/// Far beyond any target, yet safe to add and subtract as whole numbers.
constexpr double FARTHEST_PIXEL = 1 << 20;

// Inherit leaves the switch and yields the parent's blend; the other modes replace it for the
// object and whatever inherits from it.
Blend blendOf(BlendMode mode, Blend inherited) {
    switch (mode) {
    case BlendMode::Inherit:
        break;
    case BlendMode::Normal:
        return DRAWING_OVER;
    case BlendMode::Add:
        return ADDING;
    // What lies beneath is dimmed by the source's colour, channel by channel: 0.5 over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75, so the sum does not pass 1.
    case BlendMode::Screen:
        return {BlendFactor::One, BlendFactor::OneMinusSourceColor};
    case BlendMode::Erase:
        return {BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
    }
    return inherited;
}

// Clamps before converting, so that a huge position stays within the whole numbers that clippedTo
// can subtract. Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int nearestPixel(double position) {
    return toInt(std::round(std::clamp(position, -FARTHEST_PIXEL, FARTHEST_PIXEL)));
}

} // namespace

// Rounds the edges rather than the width and height, so that neighbours sharing an edge share its
// pixel: 0 to 10.4 and 10.4 to 20.6 become 0 to 10 and 10 to 21, with neither gap nor overlap. An
// existing clip can only shrink.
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
    // Areas that do not meet give a clip of size zero, which is not the same as no clip. A new
    // area from 50 to 80 inside an old clip from 0 to 40 has left 50 and right 40, hence width 0.
    return {matrix, alpha, blend, PixelRect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)}};
}

void Renderer::resetCounters() {
    mDrawCalls = 0;
    mVertexTotal = 0;
}

// An object that is hidden, fully transparent or scaled to nothing is not rendered at all. For the
// others the own transform applies before the parent's, and alphas multiply: 0.5 within 0.5 is
// 0.25.
void Renderer::drawObject(DisplayObject& object, const RenderState& parentState) {
    if (!object.visible() || object.alpha() == 0 || object.scaleX() == 0 || object.scaleY() == 0)
        return;
    object.render(*this, {object.transform().then(parentState.matrix), parentState.alpha * object.alpha(),
                          blendOf(object.blendMode(), parentState.blend), parentState.clip});
}

// Without a page the texture coordinates stay empty here; flush fills them in if the batch has
// gained a page by then.
void Renderer::drawRect(const RenderState& state, const Rect& area, const CornerColors& colors) {
    addQuad(state, nullptr, true, area, {}, colors);
}

// Scales the stored part in proportion, so trimmed margins stay blank. If a picture 100 wide
// stores 50 from x = 10 and is drawn 200 wide at 0, the stretch is 2 and the quad covers 20 to
// 120. Width and height of the texture are divisors and must not be zero.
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
    // A page without a GPU texture draws nothing.
    if (page.gpu)
        addQuad(state, &page, smooth, area, coords, colors);
}

void Renderer::setTarget(GpuTexture* target) {
    // What is collected is measured in pixels of the old target, so it has to go out before the
    // device switches.
    flush();
    mTarget = target;
    mDevice.setTarget(target);
}

// A counting sort: it turns the quad counts into start positions, copies each quad to its batch's
// next slot, then draws. Quads keep their order within a batch, since later ones may cover earlier
// ones.
void Renderer::flush() {
    if (mQuadCount == 0)
        return;
    const auto batches = std::span(mBatches).first(std::exchange(mBatchCount, 0));
    const auto quads = std::span(mQuads).first(std::exchange(mQuadCount, 0));
    std::size_t first = 0;
    for (Batch& batch : batches) {
        batch.first = first;
        // The count returns to zero because the copying loop counts again to find the next slot.
        // Batches of 3 and 2 quads start at 0 and 3, so quads for batches 0, 1, 0 land in slots 0,
        // 3, 1.
        first += std::exchange(batch.quads, 0);
    }
    if (mOrdered.size() < mVertices.size())
        mOrdered.resize(mVertices.size());
    for (std::size_t index = 0; index < quads.size(); ++index) {
        Batch& batch = batches[quads[index].batch];
        const auto from = mVertices.begin() + static_cast<std::ptrdiff_t>(index * VERTICES_PER_QUAD);
        const auto to =
            mOrdered.begin() + static_cast<std::ptrdiff_t>((batch.first + batch.quads++) * VERTICES_PER_QUAD);
        std::copy_n(from, VERTICES_PER_QUAD, to);
        // Only now is the batch's page final. Its white pixel exists, as batchFor mixes plain
        // quads only with pages that have one.
        if (quads[index].plain && batch.page) {
            for (Vertex& vertex : std::span(to, VERTICES_PER_QUAD)) {
                vertex.u = batch.page->white->u;
                vertex.v = batch.page->white->v;
            }
        }
    }
    for (const Batch& batch : batches) {
        const auto vertices =
            std::span(mOrdered).subspan(batch.first * VERTICES_PER_QUAD, batch.quads * VERTICES_PER_QUAD);
        ++mDrawCalls;
        mVertexTotal += static_cast<int>(vertices.size());
        mDevice.drawQuads(batch.state, vertices);
        batchDrawn.emit(batch.state, vertices);
    }
}

// The margin of one pixel errs towards overlap: 0 to 10 meets 10.5 to 20, but not 11 to 20.
bool Renderer::Bounds::overlaps(const Bounds& other) const {
    return left < other.right + 1 && other.left < right + 1 && top < other.bottom + 1 && other.top < bottom + 1;
}

void Renderer::Bounds::add(const Bounds& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

void Renderer::addQuad(const RenderState& state, const TexturePage* page, bool smooth, const Rect& area,
                       const CornerCoords& coords, const CornerColors& colors) {
    // Storage grows before the span below is taken, because resizing may move the vertices.
    if (mQuadCount == mQuads.size()) {
        mQuads.resize(std::max(INITIAL_QUADS, 2 * mQuadCount));
        mVertices.resize(mQuads.size() * VERTICES_PER_QUAD);
    }
    // Colours are premultiplied, so adding one is drawing it over with no alpha of its own; only the alpha that is
    // left differs, and on the window nobody sees that. There added quads share the batches of those drawn over.
    const bool addedOver = !mTarget && state.blend == ADDING;
    const auto vertices = std::span(mVertices).subspan(mQuadCount * VERTICES_PER_QUAD, VERTICES_PER_QUAD);
    const std::array corners = {area.topLeft(), Point{area.right(), area.y}, Point{area.x, area.bottom()},
                                Point{area.right(), area.bottom()}};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Point pixel = state.matrix.apply(corners[corner]);
        Rgba color = colors[corner];
        if (addedOver)
            color.alpha = 0;
        vertices[corner] = {static_cast<float>(pixel.x), static_cast<float>(pixel.y), color, coords[corner].u,
                            coords[corner].v};
    }

    // Starts from a real vertex, as empty bounds would pull in the point 0, 0. Taking all
    // transformed corners makes the box enclose a rotated quad too.
    Bounds bounds{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
    for (const Vertex& vertex : vertices)
        bounds.add({vertex.x, vertex.y, vertex.x, vertex.y});
    // Only the visible part counts, so quads that overlap merely outside their clip do not block
    // each other's batching.
    if (const auto& clip = state.clip) {
        bounds.left = std::max(bounds.left, static_cast<float>(clip->x));
        bounds.top = std::max(bounds.top, static_cast<float>(clip->y));
        bounds.right = std::min(bounds.right, static_cast<float>(clip->x + clip->width));
        bounds.bottom = std::min(bounds.bottom, static_cast<float>(clip->y + clip->height));
    }
    const std::size_t batch = batchFor(addedOver ? DRAWING_OVER : state.blend, state.clip, page, smooth, bounds);
    mQuads[mQuadCount++] = {batch, page == nullptr};
}

// Searches from the newest batch back. Joining an earlier batch draws the quad before all batches
// passed over, so the search ends at the first one that overlaps it. The batch that takes it may
// overlap, because order within a batch is kept.
std::size_t Renderer::batchFor(Blend blend, const std::optional<PixelRect>& clip, const TexturePage* page, bool smooth,
                               const Bounds& bounds) {
    const auto takes = [&](const Batch& batch) {
        if (batch.state.blend != blend || batch.state.clip != clip)
            return false;
        if (!page)
            return !batch.page || batch.page->white;
        // Smoothing has to match only for the same page; a batch of plain quads has no picture to
        // smooth and adopts the newcomer's setting.
        return batch.page == page ? batch.state.smooth == smooth : !batch.page && page->white;
    };
    // With 20 batches the oldest is 4, and the loop visits 19 down to 4. It compares before it
    // decrements, so the unsigned index cannot wrap below zero.
    const std::size_t oldest = mBatchCount > BATCHES_LOOKED_BACK ? mBatchCount - BATCHES_LOOKED_BACK : 0;
    for (std::size_t index = mBatchCount; index-- > oldest;) {
        Batch& batch = mBatches[index];
        if (takes(batch)) {
            if (page && !batch.page) {
                // The plain quads collected so far can come from this page too.
                batch.page = page;
                batch.state.texture = page->gpu.get();
                batch.state.smooth = smooth;
            }
            batch.bounds.add(bounds);
            ++batch.quads;
            return index;
        }
        if (batch.bounds.overlaps(bounds))
            break;
    }
    if (mBatchCount == mBatches.size())
        mBatches.resize(std::max(INITIAL_BATCHES, 2 * mBatchCount));
    // Overwrites whatever an earlier flush left in this slot, and counts the quad that asked for
    // it.
    mBatches[mBatchCount] = {{page ? page->gpu.get() : nullptr, blend, smooth, clip}, page, bounds, 1};
    return mBatchCount++;
}

} // namespace vespry
