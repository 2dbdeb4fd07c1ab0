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

/// Collects quads and hands them to the GPU in as few draw calls as it can. A batch holds quads of one texture page,
/// blend, smoothing and clip; plain quads join the batch of any page that has a white pixel. A quad joins the latest
/// batch that can take it, also one a few batches back, as long as nothing drawn in between overlaps it: the picture
/// stays the same, though eight cards side by side, each drawn from the same four pages, need four draw calls in all.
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
    /// Where a batch's quads lie, in pixels of the target; pixels that a quad merely touches count as covered.
    struct Bounds {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool overlaps(const Bounds& other) const;
        void add(const Bounds& other);
    };

    struct Batch {
        DrawState state;
        /// None while it holds plain quads only.
        const TexturePage* page = nullptr;
        Bounds bounds;
        std::size_t quads = 0;
        /// Its first quad in `mOrdered` while it is handed over.
        std::size_t first = 0;
    };

    struct Quad {
        std::size_t batch = 0;
        /// Drawn from the white pixel of whatever page the batch ends up with.
        bool plain = false;
    };

    void addQuad(const RenderState& state, const TexturePage* page, bool smooth, const Rect& area,
                 const CornerCoords& coords, const CornerColors& colors);
    std::size_t batchFor(Blend blend, const std::optional<PixelRect>& clip, const TexturePage* page, bool smooth,
                         const Bounds& bounds);

    GpuDevice& mDevice;
    GpuTexture* mTarget = nullptr;
    /// These only grow; what is collected is their first `mQuadCount` quads and `mBatchCount` batches.
    std::vector<Batch> mBatches;
    std::vector<Quad> mQuads;
    std::vector<Vertex> mVertices;
    /// The vertices again, batch after batch, as they are handed over.
    std::vector<Vertex> mOrdered;
    std::size_t mBatchCount = 0;
    std::size_t mQuadCount = 0;
    int mDrawCalls = 0;
    int mVertexTotal = 0;
};

} // namespace vespry
