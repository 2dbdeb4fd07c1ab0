#pragma once

#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuDevice.h"

#include <vector>

struct SDL_Renderer;

namespace vespry {

class Engine;

/// The vertex batches of one frame, ready to go straight into SDL: the least that drawing the frame can cost.
class FrameReplay {
public:
    /// Records the stage as it is now. Its textures must stay until the last `draw`.
    explicit FrameReplay(Engine& engine);

    /// Clears and draws, but does not present.
    void draw() const;
    /// What the engine drew while it was recorded.
    const Bitmap& recordedPixels() const { return mRecordedPixels; }

private:
    struct Batch {
        DrawState state;
        std::vector<Vertex> vertices;
    };

    SDL_Renderer* mRenderer;
    Rgba mBackground;
    std::vector<Batch> mBatches;
    std::vector<int> mIndices;
    Bitmap mRecordedPixels;
};

} // namespace vespry
