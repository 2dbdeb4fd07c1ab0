/*
 * Limits the touch and drawing of a sprite's children to an optional rectangle in its own space;
 * without one, both calls pass straight to Sprite.
 */
#include "engine/display/ClippedSprite.h"

#include "engine/render/Renderer.h"

namespace vespry {

DisplayObject* ClippedSprite::hitTest(Point local) {
    return !mClipRect || mClipRect->contains(local) ? Sprite::hitTest(local) : nullptr;
}

void ClippedSprite::render(Renderer& renderer, const RenderState& state) {
    if (!mClipRect) {
        Sprite::render(renderer, state);
    } else if (!mClipRect->empty()) {
        const RenderState clipped = state.clippedTo(*mClipRect);
        // An outer clip may leave nothing of this one, and then the children are skipped.
        if (clipped.clip->width > 0 && clipped.clip->height > 0)
            Sprite::render(renderer, clipped);
    }
}

} // namespace vespry
