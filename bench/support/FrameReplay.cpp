/*
 * Records the batches that the engine's renderer draws for one screenshot and issues them again as
 * plain SDL calls. The constructor copies each batch's state and vertices and keeps the screenshot
 * for comparison. Drawing then sets blend mode, filter and clip for each batch as recorded, and
 * puts the textures' filters back at the end.
 */
#include "support/FrameReplay.h"

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "platform/gpu/SdlGpuDevice.h"

#include <SDL.h>

#include <algorithm>

namespace vespry {

FrameReplay::FrameReplay(Engine& engine)
    : mRenderer(dynamic_cast<SdlGpuDevice&>(engine.device()).nativeRenderer()),
      mBackground(Rgba::fromRgb(engine.stage().color())) {
    // Ends with the constructor, so later frames add no batches.
    const Lifetime recording;
    engine.renderer().batchDrawn.connect(recording, [this](const DrawState& state, std::span<const Vertex> vertices) {
        mBatches.push_back({state, {vertices.begin(), vertices.end()}});
        // One index list serves all batches: each reads it from the start, as far as its vertex
        // count needs.
        SdlGpuDevice::extendIndices(mIndices, vertices.size());
    });
    // This makes the engine draw, so the handler must be connected before it.
    mRecordedPixels = engine.screenshot();
}

void FrameReplay::draw() const {
    SDL_SetRenderDrawColor(mRenderer, mBackground.red, mBackground.green, mBackground.blue, mBackground.alpha);
    SDL_RenderClear(mRenderer);
    // Each page is filtered as the engine filtered it, and left as the device knows it.
    std::vector<std::pair<SDL_Texture*, SDL_ScaleMode>> found;
    const auto filter = [&](SDL_Texture* texture, SDL_ScaleMode mode) {
        // Starts as the wanted mode, so a query that fails leaves the texture alone.
        SDL_ScaleMode current = mode;
        SDL_GetTextureScaleMode(texture, &current);
        if (current == mode)
            return;
        if (std::ranges::none_of(found, [&](const auto& each) { return each.first == texture; }))
            found.emplace_back(texture, current);
        // As the device does: what SDL has queued with the old filter is drawn first.
        SDL_RenderFlush(mRenderer);
        SDL_SetTextureScaleMode(texture, mode);
    };
    for (const auto& [state, vertices] : mBatches) {
        SDL_Texture* texture = SdlGpuDevice::nativeTexture(state.texture);
        const auto blendMode = static_cast<SDL_BlendMode>(SdlGpuDevice::nativeBlendMode(state.blend));
        if (texture) {
            filter(texture, state.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            SDL_SetTextureBlendMode(texture, blendMode);
        } else {
            SDL_SetRenderDrawBlendMode(mRenderer, blendMode);
        }
        // A batch without a clip must pass null, or the previous batch's clip would still hold.
        SDL_RenderSetClipRect(mRenderer, state.clip ? reinterpret_cast<const SDL_Rect*>(&*state.clip) : nullptr);
        SDL_RenderGeometry(mRenderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), mIndices.data(),
                           SdlGpuDevice::indexCount(vertices.size()));
    }
    // Each texture is already in `found`, so restoring adds nothing to the list being walked.
    for (const auto& [texture, mode] : found)
        filter(texture, mode);
}

} // namespace vespry
