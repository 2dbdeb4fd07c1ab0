#include "base/Lifetime.h"
#include "core/popup/CPopup.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "support/AllocationCounter.h"
#include "support/Driver.h"
#include "support/FrameCost.h"
#include "support/OwnProcess.h"
#include "support/ProcessMemory.h"
#include "support/game/LobbyWalk.h"
#include "support/game/MachineGame.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <utility>

namespace vespry {
namespace {

using Outcome = server::ForcedSpin;

/// They end before the first reel would stop.
constexpr int MEASURED_FRAMES = 80;
constexpr double NETWORK_LOOK_SECONDS = 5;
constexpr double ANSWER_SECONDS = 0.25;
constexpr double SIMULATED_SECONDS = 20;
constexpr double SETTLE_SECONDS = 3;
constexpr std::int64_t MEGABYTE = 1024 * 1024;
constexpr std::array MACHINES = {"000", "002", "006", "007", "004", "001", "003", "005"};
constexpr std::array COUNTED_TRIPS = {5, 100};
/// How many threads the software renderer draws on; none means the calling thread.
constexpr char RENDER_THREADS_VARIABLE[] = "LP_NUM_THREADS";

GameOptions richPlayer() {
    return LobbyWalk::skippingGreetings({.coins = 1'000'000'000, .level = 60});
}

/// One scene of the real game, at 1136x640 against its local server, from the moment `begin` has brought it there:
/// the counters of `measureFrames` over its drawn frames, and then, without drawing: "game_seconds_per_second", the
/// game time that the same game runs through in a second of its own, "server_ms", the time the server took meanwhile,
/// "with_server", the game seconds a second of both, and "allocating_frames", how many of those frames allocated.
void measureScene(benchmark::State& state, GameDriver& game, const std::function<void()>& begin = {}) {
    game.setDrawing(true);
    game.wait(SETTLE_SECONDS);
    // The game asks the server for its jackpots every few seconds, and the platform lists the network interfaces every
    // five; both allocate. Right after both, the frames measured fall before the next of either.
    game.waitForTask(SlotsNotificationTask::SERVER_JACKPOT_REQUEST);
    game.skip(NETWORK_LOOK_SECONDS);
    game.wait(ANSWER_SECONDS);
    if (begin)
        begin();
    game.step(2);
    measureFrames(state, game.engine(), [&] { game.step(); });

    game.setDrawing(false);
    // Over a longer time the scene also sends and receives messages and looks at the network, which allocate.
    const AllocationCounter allocations;
    std::int64_t allocatingFrames = 0;
    std::int64_t counted = 0;
    const Lifetime counting;
    game.stepped.connect(counting, [&](double) {
        if (allocations.count() != std::exchange(counted, allocations.count()))
            ++allocatingFrames;
    });
    counted = allocations.count();
    const auto serverBefore = game.network().serverTime();
    const auto start = std::chrono::steady_clock::now();
    game.wait(SIMULATED_SECONDS);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    // In play the game never waits for the server: its requests run beside the frames. The test network carries each
    // out between two frames, to its end, so the time that the server takes is the server's and is counted apart.
    const auto server = game.network().serverTime() - serverBefore;
    state.counters["game_seconds_per_second"] = SIMULATED_SECONDS / (wall - server).count();
    state.counters["with_server"] = SIMULATED_SECONDS / wall.count();
    state.counters["server_ms"] = server.count() * 1000;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
}

void lobby(benchmark::State& state) {
    GameDriver game(richPlayer());
    game.enterLobby();
    measureScene(state, game);
}

/// Whole frames while the reels run towards their stops.
void spinningReels(benchmark::State& state) {
    MachineGame game("000", richPlayer());
    game.spin({});
    measureScene(state, game, [&] {
        game.controls().forceSpin({});
        game.startSpin();
        game.waitForTask(SlotsNotificationTask::SPIN_CREATED);
    });
}

/// From the moment the reels stand with a big win, while its coins burst out and its amount counts up.
void bigWin(benchmark::State& state) {
    MachineGame game("000", richPlayer());
    measureScene(state, game, [&] { game.spin({.lines = Outcome::BIG_WIN}); });
}

/// The bonus game itself, once its intro has been closed, while it waits for the player's pick.
void miniGame(benchmark::State& state) {
    MachineGame game("000", richPlayer());
    measureScene(state, game, [&] {
        game.spin({.bonusSymbols = 3});
        game.waitFor("PopupMGOpening");
        const auto intro = game.get<CPopup>("PopupMGOpening");
        if (!game.waitUntil([&] { return intro->getState() == CPopup::STATE_OPENED; }))
            throw std::runtime_error("The bonus game's intro never opened");
        game.tap("PopupMGOpening/btn_start");
        game.waitUntilGone("PopupMGOpening");
    });
}

BENCHMARK(lobby)->UseManualTime()->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(spinningReels)->UseManualTime()->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(bigWin)->UseManualTime()->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(miniGame)->UseManualTime()->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

/// So that what the screen needs is made as in play.
void drawAMoment(GameDriver& game) {
    game.setDrawing(true);
    game.wait(1);
    game.setDrawing(false);
}

/// Megabytes above an empty window: "peak_mb" on the way to the 100th trip, and what is held in the lobby after the
/// first trip ("first_trip_mb"). "drift_after_5" and "drift_after_100" are the share by which the lobby's memory has
/// grown since the first trip. A trip goes from the lobby into the next machine and back. It runs in a process of its
/// own, which none of the other scenes has grown before.
void tripsBetweenLobbyAndMachines(benchmark::State& state) {
    if (OwnProcess::reportedFromChild(state, "tripsBetweenLobbyAndMachines"))
        return;
    // The software renderer that stands in for a GPU here draws on threads of its own, and what it holds then depends
    // on how they were scheduled: on a busy machine it took 5 to 16 MB more at a trip chosen by chance, for a while or
    // to the end, while the game's own blocks stayed as they were. Drawn on the game's thread, the growth is the
    // game's.
    setenv(RENDER_THREADS_VARIABLE, "0", 1);
    for (auto _ : state) {
        std::int64_t emptyWindow = 0;
        {
            Driver empty;
            empty.setDrawing(true);
            empty.wait(1);
            emptyWindow = ProcessMemory::residentBytes();
        }
        ProcessMemory::resetPeak();
        GameDriver game(richPlayer());
        game.enterLobby();
        const auto aboveEmpty = [&](std::int64_t bytes) { return static_cast<double>(bytes - emptyWindow); };
        double firstTrip = 0;
        for (int trip = 1; trip <= COUNTED_TRIPS.back(); ++trip) {
            game.enterMachine(MACHINES[trip % MACHINES.size()]);
            drawAMoment(game);
            game.goTo(SlotsFlow::STATE_MENU);
            drawAMoment(game);
            // What the driver writes down of the game's tasks and requests is the test's, not the game's.
            game.tasks().clear();
            game.network().forgetRequests();
            const double held = aboveEmpty(ProcessMemory::residentBytes());
            if (trip == 1)
                firstTrip = held;
            if (std::ranges::find(COUNTED_TRIPS, trip) != COUNTED_TRIPS.end())
                state.counters[fmt::format("drift_after_{}", trip)] = held / firstTrip - 1;
        }
        state.counters["empty_window_mb"] = static_cast<double>(emptyWindow) / MEGABYTE;
        state.counters["first_trip_mb"] = firstTrip / MEGABYTE;
        state.counters["peak_mb"] = aboveEmpty(ProcessMemory::peakBytes()) / MEGABYTE;
    }
    OwnProcess::handToParent(state);
}

BENCHMARK(tripsBetweenLobbyAndMachines)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vespry
