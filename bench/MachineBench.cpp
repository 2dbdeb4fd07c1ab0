#include "support/FrameCost.h"
#include "support/game/MachineGame.h"

#include <benchmark/benchmark.h>

namespace vespry {
namespace {

/// They end before the first reel would stop.
constexpr int SPINNING_FRAMES = 80;
constexpr double NETWORK_LOOK_SECONDS = 5;

/// Whole frames of the game, drawn, while the reels run towards their stops.
void spinningReels(benchmark::State& state) {
    MachineGame game;
    game.setDrawing(true);
    game.spin({});
    // The platform lists the network interfaces every five seconds, which allocates; this puts the frames between two
    // looks.
    game.skip(NETWORK_LOOK_SECONDS);
    game.controls().forceSpin({});
    game.startSpin();
    game.waitForTask(SlotsNotificationTask::SPIN_CREATED);
    game.step(2);
    measureFrames(state, game.engine(), [&] { game.step(); });
}

BENCHMARK(spinningReels)->UseManualTime()->Iterations(SPINNING_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vespry
