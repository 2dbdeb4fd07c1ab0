/*
 * Owns the SDL window and turns SDL's events into the program's own signals. The constructor
 * starts video before it opens the window, and the destructor undoes both in reverse. `pollEvents`
 * drains the queue through `handleEvent`, which passes mouse, finger, key and window events to
 * their own handlers. Those convert positions to drawable pixels and keep the little state needed
 * to drop repeated or unmatched events: the mouse button, the minimised flag and the fingers that
 * are down.
 */
#include "platform/window/Window.h"

#include "base/Log.h"
#include "platform/desktop/QuietStandardError.h"
#include "platform/window/SdlSurface.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vespry {

namespace {

constexpr int MIN_WIDTH = 240;
constexpr int MIN_HEIGHT = 160;

/// With no display SDL quietly falls back on a driver that shows nothing, which only serves those who asked for it.
bool fellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER");
}

// The hints come before `SDL_InitSubSystem`, since the choice of driver is made there and a later
// hint would not change it.
void startVideo(bool offscreen) {
    // The override priority makes this win over an SDL_VIDEODRIVER set in the environment.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Fingers and the mouse are told apart here, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Keeps SDL from asking an X11 window manager to switch off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With its handlers on, SDL turns an interrupt or terminate signal into SDL_QUIT, which ends
    // up as `closeRequested`. Offscreen the signals keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");

    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // The driver is known only after the start. Video is shut down by hand before the throw,
    // because no window exists yet whose destructor would do it.
    if (!offscreen && fellBackOnInvisibleDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display: start the game from a desktop (X11 or Wayland)");
    }
}

// SDL names letter keys by their lower-case code, so 'g', 103, becomes 'A' + 6 = 71. A key without
// a code gives nothing, and `handleKey` drops it.
std::optional<int> keyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    switch (key) {
    case SDLK_BACKSPACE:
        return KeyCode::BACKSPACE;
    case SDLK_TAB:
        return KeyCode::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::ENTER;
    case SDLK_SPACE:
        return KeyCode::SPACE;
    case SDLK_LEFT:
        return KeyCode::LEFT;
    case SDLK_UP:
        return KeyCode::UP;
    case SDLK_RIGHT:
        return KeyCode::RIGHT;
    case SDLK_DOWN:
        return KeyCode::DOWN;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::BACK;
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return KeyCode::MENU;
    default:
        return std::nullopt;
    }
}

// Upright portrait and an unknown orientation both count as the default.
Orientation orientationOf(int sdlOrientation) {
    switch (sdlOrientation) {
    case SDL_ORIENTATION_LANDSCAPE:
        return Orientation::RotatedRight;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        return Orientation::RotatedLeft;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        return Orientation::UpsideDown;
    default:
        return Orientation::Default;
    }
}

} // namespace

Window::Window(const WindowOptions& options) {
    startVideo(options.offscreen);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    mHandle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!mHandle) {
        // Copied first, since shutting video down may overwrite SDL's message. The shutdown is
        // needed here because a constructor that throws gets no destructor call.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("can't open a window: " + reason);
    }
    // A window asked for at 200 by 150 may keep that size as its minimum; one of 800 by 600 can
    // shrink to 240 by 160.
    SDL_SetWindowMinimumSize(mHandle, std::min(MIN_WIDTH, options.width), std::min(MIN_HEIGHT, options.height));
    // SDL may switch text input on along with video, but keys are read here as key events.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(mHandle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::pixelWidth() const {
    int width = 0;
    SDL_GetWindowSizeInPixels(mHandle, &width, nullptr);
    return width;
}

int Window::pixelHeight() const {
    int height = 0;
    SDL_GetWindowSizeInPixels(mHandle, nullptr, &height);
    return height;
}

bool Window::isFullScreen() const {
    // The desktop full-screen flag contains this bit, so the test covers both kinds of full
    // screen.
    return (SDL_GetWindowFlags(mHandle) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(mHandle, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::warning("can't switch full screen: {}", SDL_GetError());
}

void Window::setIcon(const Bitmap& icon) {
    // SDL makes its own copy of the icon, so the surface and the bitmap it borrows from need not
    // outlive this call.
    if (const auto surface = viewAsSurface(icon))
        SDL_SetWindowIcon(mHandle, surface.get());
}

void Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
}

void Window::handleEvent(const SDL_Event& event) {
    using Action = PointerEvent::Action;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only the left button counts, and only when its state changes: a second press or a
        // release without a press is dropped.
        if (const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            event.button.button == SDL_BUTTON_LEFT && down != mMouseDown) {
            mMouseDown = down;
            handleMouse(down ? Action::Down : Action::Up, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        handleMouse(Action::Move, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
        handleFinger(Action::Down, event);
        break;
    case SDL_FINGERMOTION:
        handleFinger(Action::Move, event);
        break;
    case SDL_FINGERUP:
        handleFinger(Action::Up, event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event);
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        break;
    case SDL_DISPLAYEVENT:
        if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
            OrientationChange change{orientationOf(event.display.data1)};
            orientationChanging.emit(change);
        }
        break;
    case SDL_QUIT:
        closeRequested.emit();
        break;
    default:
        break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Sends the size in pixels, not the event's own numbers, which are in window units and
        // smaller on a high-density display.
        resized.emit(pixelWidth(), pixelHeight());
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The flag makes each minimising emit once, even if SDL repeats the event.
        if (!std::exchange(mMinimized, true))
            minimized.emit();
        break;
    // A window that was maximised before comes back as maximised, not as restored.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Maximising a visible window passes here too, but emits nothing because it was not
        // minimised.
        if (std::exchange(mMinimized, false))
            restored.emit();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // During a drag the mouse may cross the edge with the button held, and the drag goes on.
        // The position -1, -1 lies outside the window.
        if (!mMouseDown)
            pointer.emit({PointerEvent::Action::Leave, PointerEvent::MOUSE, -1, -1});
        break;
    default:
        break;
    }
}

void Window::handleMouse(PointerEvent::Action action, int x, int y) {
    int width = 0;
    SDL_GetWindowSize(mHandle, &width, nullptr);
    // SDL reports the mouse in window units. In a window 800 units and 1600 pixels wide the factor
    // is 2, so x = 100 becomes 200. The lower bound of 1 avoids dividing by zero.
    const double pixelsPerUnit = static_cast<double>(pixelWidth()) / std::max(width, 1);
    pointer.emit({action, PointerEvent::MOUSE, x * pixelsPerUnit, y * pixelsPerUnit});
}

void Window::handleFinger(PointerEvent::Action action, const SDL_Event& event) {
    // A touch pad reports fingers too, but they point nowhere on the screen; it moves the mouse instead.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    // Each touch gets a fresh id of our own, while SDL's id serves only to find it again.
    if (action == PointerEvent::Action::Down)
        mFingers.push_back({event.tfinger.fingerId, mNextFingerId++});
    const auto finger = std::ranges::find(mFingers, event.tfinger.fingerId, &Finger::systemId);
    // A move or release of a finger whose press was not recorded is ignored.
    if (finger == mFingers.end())
        return;
    // Read before the erase, which invalidates the iterator. The finger is forgotten before
    // listeners hear of its release.
    const int id = finger->id;
    if (action == PointerEvent::Action::Up)
        mFingers.erase(finger);
    // SDL gives finger positions as fractions of the window: 0.5 across 1600 pixels is 800.
    pointer.emit({action, id, double{event.tfinger.x} * pixelWidth(), double{event.tfinger.y} * pixelHeight()});
}

void Window::handleKey(const SDL_Event& event) {
    const auto keyCode = keyCodeOf(event.key.keysym.sym);
    // Repeats are dropped, so a held key sends one press and, later, one release.
    if (!keyCode || event.key.repeat)
        return;
    // Each of these masks covers the left and the right key.
    const Uint16 modifiers = event.key.keysym.mod;
    key.emit({.keyCode = *keyCode,
              .down = event.type == SDL_KEYDOWN,
              .ctrlKey = (modifiers & KMOD_CTRL) != 0,
              .altKey = (modifiers & KMOD_ALT) != 0,
              .shiftKey = (modifiers & KMOD_SHIFT) != 0});
}

} // namespace vespry
