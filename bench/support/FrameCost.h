#pragma once

#include <functional>

namespace benchmark {
class State;
}

namespace vespry {

class Engine;

/// Runs and times `frame`, which must run one drawn frame of the engine, once per iteration, and after each replays
/// that frame's batches straight into SDL. Taking turns keeps a busy machine from favouring either. Register the
/// benchmark with UseManualTime. It reports:
///  - draw_calls, vertices, allocations: the most in any one frame;
///  - replay_ms: the median time of a replay;
///  - vs_replay: the median of a frame's time over its replay's;
///  - replay_exact: 1 if the replay of the last frame gave the very same pixels.
void measureFrames(benchmark::State& state, Engine& engine, const std::function<void()>& frame);

} // namespace vespry
