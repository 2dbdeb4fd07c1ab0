/*
 * Translates the program's own pointer and key input into SDL events and pushes them onto SDL's
 * queue. Nothing reacts at once: an event takes effect when the queue is next read. Each event
 * starts zeroed, and only the fields set here carry meaning.
 */
#include "support/SystemEvents.h"

#include <SDL.h>
#include <cctype>
#include <cmath>
#include <map>

namespace vespry::SystemEvents {

namespace {

using Action = PointerEvent::Action;

void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

// SDL names letter keys by their lower-case character, so 'A' (65) becomes 'a' (97). Keys without
// a character go through the table.
SDL_Keycode systemKeyOf(int keyCode) {
    static const std::map<int, SDL_Keycode> special{
        {KeyCode::LEFT, SDLK_LEFT}, {KeyCode::UP, SDLK_UP},       {KeyCode::RIGHT, SDLK_RIGHT},
        {KeyCode::DOWN, SDLK_DOWN}, {KeyCode::BACK, SDLK_ESCAPE}, {KeyCode::MENU, SDLK_MENU},
    };
    return special.contains(keyCode) ? special.at(keyCode) : std::tolower(keyCode);
}

} // namespace

void mouse(Action action, Point pixel) {
    // Leaving is a window event in SDL and has no position, so the pixel is ignored.
    if (action == Action::Leave)
        return pushWindowEvent(SDL_WINDOWEVENT_LEAVE);
    // SDL takes whole pixels here: 10.6 becomes 11.
    const auto x = static_cast<int>(std::lround(pixel.x));
    const auto y = static_cast<int>(std::lround(pixel.y));
    SDL_Event event{};
    if (action == Action::Move) {
        event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
    } else {
        const Uint32 type = action == Action::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
    }
    SDL_PushEvent(&event);
}

void finger(Action action, int fingerId, Point fraction) {
    SDL_Event event{};
    // Any action other than Down and Move lifts the finger. The position isn't rounded, as SDL
    // gives touches as fractions.
    event.type = action == Action::Down ? SDL_FINGERDOWN : action == Action::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
    event.tfinger.fingerId = fingerId;
    event.tfinger.x = static_cast<float>(fraction.x);
    event.tfinger.y = static_cast<float>(fraction.y);
    SDL_PushEvent(&event);
}

void key(const KeyInput& key) {
    SDL_Event event{};
    event.type = key.down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = systemKeyOf(key.keyCode);
    event.key.keysym.mod =
        (key.ctrlKey ? KMOD_LCTRL : 0) | (key.altKey ? KMOD_LALT : 0) | (key.shiftKey ? KMOD_LSHIFT : 0);
    SDL_PushEvent(&event);
}

void minimize() {
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
}

void restore() {
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
}

void close() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// Only announces the loss; the device itself isn't touched.
void loseGpuDevice() {
    SDL_Event event{};
    event.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&event);
}

} // namespace vespry::SystemEvents
