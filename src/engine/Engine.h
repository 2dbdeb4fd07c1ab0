#pragma once

#include "base/Geometry.h"

#include <memory>

namespace vespry {

class AnimationClock;
class Bitmap;
class Cursor;
class FontRegistry;
class GpuDevice;
class Renderer;
class Stage;
class StatsDisplay;
class TouchDispatcher;
struct KeyInput;
struct PointerEvent;

/// The display engine: the stage, the shared animation clock, the fonts, and the frame that moves and draws them. There
/// is one at a time. It starts out stopped, with a stage of as many points as the window has pixels.
class Engine {
public:
    /// Both must outlive the engine.
    Engine(GpuDevice& device, Cursor& cursor);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws std::logic_error while there is none.
    static Engine& current();
    static bool exists() { return smCurrent != nullptr; }

    Stage& stage() const { return *mStage; }
    AnimationClock& clock() const { return *mClock; }
    /// Ready for the present size of stage and window.
    FontRegistry& fonts() const;
    Renderer& renderer() const { return *mRenderer; }
    GpuDevice& device() const { return mDevice; }
    Cursor& cursor() const { return mCursor; }

    /// While stopped there are no touches, animations or frame events; the stage is still drawn.
    void start() { mRunning = true; }
    void stop() { mRunning = false; }
    bool isRunning() const { return mRunning; }
    /// The seconds of all frames run so far.
    double time() const { return mTime; }

    /// The pixels of the window that show the stage: all of them, unless that would distort it.
    Rect viewport() const;
    /// Pixels per point.
    double contentScaleFactor() const;
    Point stageToWindow(Point point) const;
    Point windowToStage(Point pixel) const;

    /// Whether textures made from now on survive a lost GPU context. On at first; it costs memory only on a device that
    /// can lose its textures.
    bool restoresLostContext() const;
    void setRestoresLostContext(bool restores);

    /// Frame rate and draw calls in a corner of the stage.
    bool showStats() const { return mStats != nullptr; }
    void setShowStats(bool show);

    /// Becomes a touch in the next frame.
    void handlePointer(const PointerEvent& event);
    /// Goes to the stage at once.
    void handleKey(const KeyInput& key);

    /// One frame: touches, the animation clock, the stage's frame event, drawing if wanted, and then the freeing of
    /// parked objects. Never call it from inside a frame.
    void runFrame(double seconds, bool draw = true);
    /// Draws the stage as it is now and returns the window's pixels.
    Bitmap screenshot();

private:
    Matrix stageMatrix() const;
    void drawStage();

    static Engine* smCurrent;

    GpuDevice& mDevice;
    Cursor& mCursor;
    std::unique_ptr<Renderer> mRenderer;
    std::unique_ptr<FontRegistry> mFonts;
    std::unique_ptr<AnimationClock> mClock;
    std::shared_ptr<Stage> mStage;
    std::unique_ptr<TouchDispatcher> mTouches;
    std::shared_ptr<StatsDisplay> mStats;
    double mTime = 0;
    bool mRunning = false;
};

} // namespace vespry
