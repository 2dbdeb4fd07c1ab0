#pragma once

#include "base/Signal.h"
#include "platform/window/InputEvents.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace vespry {

class Bitmap;

struct WindowOptions {
    std::string title = "Vespry";
    int width = 1136;
    int height = 640;
    bool fullScreen = false;
    /// Draw on the GPU without any display, as tests and benchmarks do.
    bool offscreen = false;
};

/// The game's one window, and the source of everything the player does to it. Events are gathered by the system and
/// announced from `pollEvents`.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size of the drawable area, which on a high-DPI screen is larger than the size the window was asked for.
    int pixelWidth() const;
    int pixelHeight() const;
    bool isFullScreen() const;
    void setFullScreen(bool fullScreen);
    void setIcon(const Bitmap& icon);

    /// For the GPU device, which draws into the window.
    SDL_Window* handle() const { return mHandle; }

    void pollEvents();

    Signal<const PointerEvent&> pointer;
    Signal<const KeyInput&> key;
    /// The new drawable size in pixels.
    Signal<int, int> resized;
    Signal<> minimized;
    Signal<> restored;
    Signal<> closeRequested;
    /// A desktop turns its screen whatever the answer; only a hand-held device honours a refusal.
    Signal<OrientationChange&> orientationChanging;

private:
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleMouse(PointerEvent::Action action, int x, int y);
    void handleFinger(PointerEvent::Action action, const SDL_Event& event);
    void handleKey(const SDL_Event& event);

    SDL_Window* mHandle = nullptr;
    bool mMouseDown = false;
    bool mMinimized = false;

    struct Finger {
        std::int64_t systemId = 0;
        int id = 0;
    };
    std::vector<Finger> mFingers;
    int mNextFingerId = 1;
};

} // namespace vespry
