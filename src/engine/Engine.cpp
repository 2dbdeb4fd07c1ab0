/*
 * Ties the stage to a window: it passes input to the stage, advances time and draws. A frame first
 * updates the game, if it is running, then draws if asked, and frees parked objects last. Drawing
 * and pointer input share `stageMatrix`, so a touch lands on what is visible under it. Only one
 * engine can exist at a time, and `current` finds it.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationClock.h"
#include "engine/display/Stage.h"
#include "engine/display/StatsDisplay.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontRegistry.h"
#include "platform/gpu/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vespry {

Engine* Engine::smCurrent = nullptr;

Engine::Engine(GpuDevice& device, Cursor& cursor)
    : mDevice(device),
      mCursor(cursor),
      mRenderer(std::make_unique<Renderer>(device)),
      mFonts(std::make_unique<FontRegistry>()),
      mClock(std::make_unique<AnimationClock>()),
      mStage(create<Stage>(device.outputSize().width, device.outputSize().height)),
      mTouches(std::make_unique<TouchDispatcher>(*mStage, cursor)) {
    // A throwing constructor does not run the destructor, so `smCurrent` keeps pointing to the
    // first engine.
    if (smCurrent)
        throw std::logic_error("There is a display engine already");
    smCurrent = this;
}

Engine::~Engine() {
    // The game's objects go first, while their destructors still find stage, clock and fonts.
    mStage->dispose();
    mStage->removeChildren();
    mClock->clear();
    mStats.reset();
    Object::freeParked();
    // Cleared again because destructors that ran since the first time could still reach the clock.
    mClock->clear();
    mStage.reset();
    Object::freeParked();
    // Reset last, as `current` throws from here on.
    smCurrent = nullptr;
}

Engine& Engine::current() {
    if (!smCurrent)
        throw std::logic_error("There is no display engine");
    return *smCurrent;
}

FontRegistry& Engine::fonts() const {
    // Set on each access, because the scale follows the window's size.
    mFonts->setPixelsPerPoint(contentScaleFactor());
    return *mFonts;
}

Rect Engine::viewport() const {
    const PixelSize window = mDevice.outputSize();
    // At least 1, since a size of 0 would give a scale of 0 and a matrix without an inverse.
    const double windowWidth = std::max(window.width, 1);
    const double windowHeight = std::max(window.height, 1);
    // The smaller ratio lets the whole stage fit.
    const double scale = std::min(windowWidth / mStage->stageWidth(), windowHeight / mStage->stageHeight());
    // A stage in whole points rarely has exactly the window's shape; up to a point is stretched to spare a bar.
    const auto side = [scale](double available, int points) {
        // With a stage 500 points wide at scale 2, a window of 1001 pixels is 1 pixel over, less
        // than a point, and is filled. One of 1010 pixels is 10 over, so the view stays 1000 wide
        // with bars of 5.
        return available - points * scale < scale ? available : std::round(points * scale);
    };
    const double width = side(windowWidth, mStage->stageWidth());
    const double height = side(windowHeight, mStage->stageHeight());
    return {std::floor((windowWidth - width) / 2), std::floor((windowHeight - height) / 2), width, height};
}

double Engine::contentScaleFactor() const {
    const Matrix toWindow = stageMatrix();
    // The stretching in `viewport` can make the two axes differ slightly; the smaller scale
    // counts.
    return std::min(toWindow.a, toWindow.d);
}

Point Engine::stageToWindow(Point point) const {
    return stageMatrix().apply(point);
}

Point Engine::windowToStage(Point pixel) const {
    return stageMatrix().inverted().value_or(Matrix{}).apply(pixel);
}

bool Engine::restoresLostContext() const {
    return mDevice.restoresTextures();
}

void Engine::setRestoresLostContext(bool restores) {
    mDevice.setRestoresTextures(restores);
}

void Engine::setShowStats(bool show) {
    mStats = show ? create<StatsDisplay>() : nullptr;
}

void Engine::handlePointer(const PointerEvent& event) {
    // A release is kept for later, or a touch that began before the stop would never end.
    if (mRunning || event.action == PointerEvent::Action::Up)
        mTouches->enqueue(event.action, event.id, windowToStage({event.x, event.y}));
}

void Engine::handleKey(const KeyInput& key) {
    (key.down ? mStage->keyDown : mStage->keyUp).emit(key);
}

void Engine::runFrame(double seconds, bool draw) {
    if (mRunning) {
        mTime += seconds;
        // Touches come first and carry the new time, so animations and frame listeners already see
        // their effect.
        mTouches->dispatch(mTime);
        mClock->advanceTime(seconds);
        mStage->enterFrame.emit(seconds);
    }
    if (draw) {
        // Must precede `drawStage`, which resets the counters; the number shown is therefore that
        // of the previous drawing.
        if (mStats)
            mStats->countFrame(seconds, mRenderer->drawCalls());
        drawStage();
        mDevice.present();
    }
    // Runs in a stopped or undrawn frame too, so parked objects do not pile up.
    Object::freeParked();
}

Bitmap Engine::screenshot() {
    // Draws the stage anew, so the picture does not depend on the last frame having been drawn.
    drawStage();
    return mDevice.readPixels();
}

Matrix Engine::stageMatrix() const {
    const Rect view = viewport();
    return {view.width / mStage->stageWidth(), 0, 0, view.height / mStage->stageHeight(), view.x, view.y};
}

void Engine::drawStage() {
    mRenderer->setTarget(nullptr);
    mRenderer->resetCounters();

    RenderState state;
    state.matrix = stageMatrix();
    const Rgba background = Rgba::fromRgb(mStage->color());
    const Rect view = viewport();
    const PixelSize window = mDevice.outputSize();
    // With bars, the window is cleared to black and the background becomes a rectangle of the
    // stage's size. The clip keeps objects that reach beyond the stage out of the bars.
    if (view.width < window.width || view.height < window.height) {
        const Rect area{0, 0, static_cast<double>(mStage->stageWidth()), static_cast<double>(mStage->stageHeight())};
        state = state.clippedTo(area);
        mDevice.clear(Rgba::fromRgb(BLACK));
        mRenderer->drawRect(state, area, {background, background, background, background});
    } else {
        mDevice.clear(background);
    }

    mRenderer->drawObject(*mStage, state);
    // Drawn after the stage, so the statistics lie on top.
    if (mStats)
        mRenderer->drawObject(*mStats, state);
    mRenderer->flush();
}

} // namespace vespry
