#pragma once

#include "base/Lifetime.h"

#include <chrono>
#include <functional>
#include <memory>

namespace vespry {

class Engine;
class GpuDevice;
class Runtime;

/// Joins the runtime and the display engine: it makes the engine for the runtime's window, feeds it the player's input
/// and runs the frames. When it goes, it takes everything on the stage and every singleton with it.
class FrameLoop {
public:
    static constexpr std::chrono::microseconds FRAME_TIME{16667};

    explicit FrameLoop(Runtime& runtime);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    Engine& engine() const { return *mEngine; }

    /// Calls `start`, then runs 60 frames a second until the game ends, and answers its exit status. An exception
    /// that gets this far is shown to the player and ends the game as a failure.
    int run(const std::function<void()>& start);

    /// What has happened since the last frame, and then one frame of the engine.
    void runFrame(bool draw);

private:
    void runFrames();

    Runtime& mRuntime;
    std::unique_ptr<GpuDevice> mDevice;
    std::unique_ptr<Engine> mEngine;
    std::chrono::microseconds mLastFrame;
    Lifetime mLifetime;
};

} // namespace vespry
