#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Cursor;

namespace vespry {

class Bitmap;

/// The names of the cursors that need no registering.
namespace CursorShape {
constexpr std::string_view AUTO = "auto";
constexpr std::string_view ARROW = "arrow";
constexpr std::string_view BUTTON = "button"; ///< A pointing finger.
constexpr std::string_view HAND = "hand";
} // namespace CursorShape

/// The look of the mouse pointer: one of `CursorShape`, or a bitmap registered under a name. Without a display it
/// only remembers the name.
class Cursor {
public:
    const std::string& shape() const { return mShape; }
    /// An unknown name shows the arrow.
    void setShape(std::string_view name);

    /// Whether the display can show a registered bitmap.
    bool supportsBitmaps() const;
    /// Replaces an earlier cursor of that name. The hot spot is in pixels of the bitmap.
    void registerBitmap(std::string_view name, const Bitmap& bitmap, int hotSpotX, int hotSpotY);

private:
    void apply();

    std::string mShape{CursorShape::AUTO};
    std::map<std::string, std::shared_ptr<SDL_Cursor>, std::less<>> mCursors;
};

} // namespace vespry
