#include "support/FrameCost.h"
#include "support/game/MachineGame.h"

#include <benchmark/benchmark.h>

namespace vespry {
namespace {

/// They end before the first reel would stop.
constexpr int SPINNING_FRAMES = 80;

/// Whole frames of the game, drawn, while the reels run towards their stops.
void spinningReels(benchmark::State& state) {
    MachineGame game;
    game.setDrawing(true);
    game.spin({});
    game.controls().forceSpin({});
    game.startSpin();
    game.waitForTask(SlotsNotificationTask::SPIN_CREATED);
    game.step(2);
    measureFrames(state, game.engine(), [&] { game.step(); });
}

BENCHMARK(spinningReels)->UseManualTime()->Iterations(SPINNING_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vespry
