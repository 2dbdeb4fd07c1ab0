#pragma once

#include "engine/display/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/render/Color.h"
#include "platform/window/InputEvents.h"

#include <map>

namespace vespry {

/// The root of the display tree: a rectangle of whole points that the engine scales onto the window. It takes the
/// touches that hit nothing else. Leave its own position, scale and rotation alone.
class Stage final : public Sprite {
public:
    Stage(int width, int height);

    int stageWidth() const { return mStageWidth; }
    int stageHeight() const { return mStageHeight; }
    /// Each at least 1.
    void setStageSize(int width, int height);

    /// What shows where nothing is drawn.
    Color color() const { return mColor; }
    void setColor(Color color) { mColor = color; }

    /// An event of the game's own, known by its name: `stage.event("closeEvent").connect(...)` or `.emit()`.
    Signal<>& event(std::string_view name);

    DisplayObject* hitTest(Point local) override;

    /// Once a frame while the engine runs, after touches and animations, with the seconds since the last frame.
    Signal<double> enterFrame;
    /// Each touch that begins anywhere, before the object it began on hears of it: no listener can stop or take it.
    Signal<const Touch&> touchBegan;
    /// Keys arrive also while the engine is stopped, so that a key can start it again.
    Signal<const KeyInput&> keyDown;
    Signal<const KeyInput&> keyUp;

private:
    int mStageWidth = 1;
    int mStageHeight = 1;
    Color mColor = BLACK;
    std::map<std::string, Signal<>, std::less<>> mEvents;
};

} // namespace vespry
