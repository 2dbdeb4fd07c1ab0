/*
 * Maps shape names to SDL cursors and shows the one for the current name. `setShape` and
 * `registerBitmap` both end in `apply`, which creates missing system cursors on demand and does
 * nothing until SDL's video is running.
 */
#include "platform/window/Cursor.h"

#include "platform/window/SdlSurface.h"

#include <SDL.h>

namespace vespry {

void Cursor::setShape(std::string_view name) {
    if (mShape == name)
        return;
    mShape = name;
    apply();
}

bool Cursor::supportsBitmaps() const {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void Cursor::registerBitmap(std::string_view name, const Bitmap& bitmap, int hotSpotX, int hotSpotY) {
    const auto surface = viewAsSurface(bitmap);
    if (!surface || !supportsBitmaps())
        return;
    mCursors[std::string(name)].reset(SDL_CreateColorCursor(surface.get(), hotSpotX, hotSpotY), &SDL_FreeCursor);
    // The name may be the current shape already, and then the new bitmap has to show at once.
    apply();
}

void Cursor::apply() {
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    // Adds an empty slot for a name not seen before. It is filled with a system cursor below and
    // reused until a bitmap is registered under that name.
    auto& cursor = mCursors[mShape];
    if (!cursor) {
        const bool hand = mShape == CursorShape::BUTTON || mShape == CursorShape::HAND;
        cursor.reset(SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW), &SDL_FreeCursor);
    }
    SDL_SetCursor(cursor.get());
}

} // namespace vespry
