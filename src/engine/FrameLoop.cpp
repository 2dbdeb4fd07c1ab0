#include "engine/FrameLoop.h"

#include "base/Singleton.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "platform/Runtime.h"
#include "platform/gpu/SdlGpuDevice.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

namespace vespry {

namespace {

/// In the background only timers and responses are waiting.
constexpr std::chrono::milliseconds BACKGROUND_FRAME_TIME{100};
/// After a long stall, as under an open alert, animations go on rather than jump to their end.
constexpr double MAX_FRAME_SECONDS = 1;

} // namespace

FrameLoop::FrameLoop(Runtime& runtime)
    : mRuntime(runtime),
      mDevice(std::make_unique<SdlGpuDevice>(runtime.window().handle(), !runtime.settings().window.offscreen)),
      mEngine(std::make_unique<Engine>(*mDevice, runtime.cursor())),
      mLastFrame(runtime.clock().elapsed()) {
    runtime.window().pointer.connect(mLifetime, [this](const PointerEvent& event) { mEngine->handlePointer(event); });
    runtime.window().key.connect(mLifetime, [this](const KeyInput& key) { mEngine->handleKey(key); });
}

FrameLoop::~FrameLoop() {
    // The game's objects go while the engine and the singletons that they lean on are still there.
    mEngine->stage().removeChildren(true);
    Object::freeParked();
    Singletons::destroyAll();
    mEngine.reset();
    Object::freeParked();
}

int FrameLoop::run(const std::function<void()>& start) {
    try {
        start();
        runFrames();
    } catch (const std::exception& error) {
        mRuntime.fail(error.what());
    }
    return *mRuntime.exitStatus();
}

void FrameLoop::runFrames() {
    auto due = std::chrono::steady_clock::now();
    while (!mRuntime.exitStatus()) {
        runFrame(mRuntime.isActive());
        // A late frame isn't made up for with a burst of early ones.
        due += mRuntime.isActive() ? FRAME_TIME : BACKGROUND_FRAME_TIME;
        due = std::max(due, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }
}

void FrameLoop::runFrame(bool draw) {
    mRuntime.poll();
    const auto now = mRuntime.clock().elapsed();
    const std::chrono::duration<double> passed = now - std::exchange(mLastFrame, now);
    mEngine->runFrame(std::min(passed.count(), MAX_FRAME_SECONDS), draw);
}

} // namespace vespry
