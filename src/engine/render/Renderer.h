#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Color.h"
#include "engine/texture/Texture.h"
#include "platform/gpu/GpuDevice.h"

#include <optional>
#include <vector>

namespace vespry {

class DisplayObject;

/// What an object inherits on the way down the tree, its own share included.
struct RenderState {
    /// From the object's own space to pixels of the target.
    Matrix matrix;
    double alpha = 1;
    Blend blend;
    /// In pixels of the target.
    std::optional<PixelRect> clip;

    /// This state with drawing further confined to a rectangle of the object's own space.
    RenderState clippedTo(const Rect& local) const;
};

/// Collects quads and hands them to the GPU in as few draw calls as it can: a batch lasts until the texture's page, the
/// blend, the smoothing or the clip changes. Plain quads join the batch of any page that has a white pixel.
class Renderer {
public:
    explicit Renderer(GpuDevice& device) : mDevice(device) {}

    GpuDevice& device() const { return mDevice; }

    /// Of the last frame drawn, and of what has been drawn into render textures since.
    int drawCalls() const { return mDrawCalls; }
    int vertices() const { return mVertexTotal; }
    void resetCounters();

    /// Draws an object as a child of whatever `parentState` belongs to.
    void drawObject(DisplayObject& object, const RenderState& parentState);

    // For `DisplayObject::render`. Rectangles are in the object's own space, and colours are premultiplied and taken as
    // they are: the caller brings in `state.alpha`. For other blend factors, or a transform per quad, pass a changed
    // copy of the state.

    void drawRect(const RenderState& state, const Rect& area, const CornerColors& colors);
    /// Stretches the whole (untrimmed) picture over `area`.
    void drawTexture(const RenderState& state, const Texture& texture, const Rect& area, Rgba color);
    /// Shows the part of the texture's page between `coords` on `area`.
    void drawRegion(const RenderState& state, const Texture& texture, const Rect& area, const CornerCoords& coords,
                    const CornerColors& colors, bool smooth);

    /// Where drawing goes from now on; none is the window.
    void setTarget(GpuTexture* target);
    GpuTexture* target() const { return mTarget; }
    /// Hands what has been collected to the GPU.
    void flush();

    /// Every batch as it goes to the GPU, for measurements.
    Signal<const DrawState&, std::span<const Vertex>> batchDrawn;

private:
    bool continuesBatch(const RenderState& state) const;
    void beginBatch(const RenderState& state, const TexturePage* page, bool smooth);
    void appendQuad(const Matrix& matrix, const Rect& area, const CornerCoords& coords, const CornerColors& colors);

    GpuDevice& mDevice;
    GpuTexture* mTarget = nullptr;
    DrawState mBatch;
    const TexturePage* mBatchPage = nullptr;
    /// Only grows; the batch is its first `mBatchSize` entries.
    std::vector<Vertex> mVertices;
    std::size_t mBatchSize = 0;
    int mDrawCalls = 0;
    int mVertexTotal = 0;
};

} // namespace vespry
