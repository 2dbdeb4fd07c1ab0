/*
 * Times engine frames against bare replays of the same batches. Each iteration runs the caller's
 * frame, records the stage into a FrameReplay, and times that replay in the same way, so the two
 * can be compared in pairs. Highest counts are kept as the loop runs; medians and the pixel
 * comparison follow after it.
 */
#include "support/FrameCost.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "platform/gpu/SdlGpuDevice.h"
#include "support/AllocationCounter.h"
#include "support/FrameReplay.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace vespry {

namespace {

/// Until the GPU has really drawn it: reading a pixel waits for that.
template <class Work>
double secondsToDraw(SDL_Renderer* renderer, const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes its own copy, because nth_element reorders it. It needs at least one value, and for an
// even count it gives the upper of the middle two: of 300, the one at index 150.
double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace

void measureFrames(benchmark::State& state, Engine& engine, const std::function<void()>& frame) {
    // The cast to a reference throws std::bad_cast if the engine runs on another device.
    SDL_Renderer* renderer = dynamic_cast<SdlGpuDevice&>(engine.device()).nativeRenderer();
    const auto keepHighest = [&state](const char* counter, std::int64_t value) {
        state.counters[counter] = std::max(state.counters[counter].value, static_cast<double>(value));
    };

    std::vector<double> replayTimes;
    std::vector<double> ratios;
    while (state.KeepRunning()) {
        std::int64_t allocations = 0;
        const double frameTime = secondsToDraw(renderer, [&] {
            // Counts inside the timed work, so that the reading of the pixel stays out.
            const AllocationCounter counter;
            frame();
            allocations = counter.count();
        });
        state.SetIterationTime(frameTime);
        keepHighest("allocations", allocations);
        // Read before the replay is recorded, since recording makes the engine draw again.
        keepHighest("draw_calls", engine.renderer().drawCalls());
        keepHighest("vertices", engine.renderer().vertices());

        const FrameReplay replay(engine);
        const auto replayFrame = [&] {
            replay.draw();
            SDL_RenderPresent(renderer);
        };
        // Recording leaves the caches cold. With one replay thrown away, both timed runs come straight after a replay.
        secondsToDraw(renderer, replayFrame);
        replayTimes.push_back(secondsToDraw(renderer, replayFrame));
        // Each frame is divided by its own replay: 6 ms over 5 ms gives 1.2.
        ratios.push_back(frameTime / replayTimes.back());
    }

    // Compared without presenting, as SDL does not keep the back buffer's content after a present.
    const FrameReplay last(engine);
    last.draw();
    state.counters["replay_exact"] = engine.device().readPixels() == last.recordedPixels();
    state.counters["replay_ms"] = median(replayTimes) * 1000;
    state.counters["vs_replay"] = median(ratios);
}

} // namespace vespry
