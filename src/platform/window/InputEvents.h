#pragma once

namespace vespry {

/// What the mouse or one finger did, in pixels of the window's drawable area.
struct PointerEvent {
    enum class Action {
        Down,
        Move, ///< Also sent for a mouse with no button held.
        Up,
        Leave, ///< The mouse left the window with no button held.
    };

    /// The id of the mouse; fingers count from 1.
    static constexpr int MOUSE = 0;

    Action action = Action::Move;
    int id = MOUSE;
    double x = 0;
    double y = 0;
};

/// Key codes. Letters and digits have the ASCII code of their capital or digit: 'G' is 71.
namespace KeyCode {
constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int SPACE = 32;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int BACK = 1000; ///< Escape, or a device's own Back key.
constexpr int MENU = 1001;
} // namespace KeyCode

/// A key that went down or came up.
struct KeyInput {
    int keyCode = 0;
    bool down = true;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
};

enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown };

/// The screen is about to turn. A listener may refuse.
struct OrientationChange {
    Orientation after = Orientation::Default;
    bool cancelled = false;
};

} // namespace vespry
