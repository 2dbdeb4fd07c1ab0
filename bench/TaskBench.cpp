/*
 * Measures sending tasks through a message centre and checks that it takes no memory from operator
 * new. Four receivers listen for the same four tasks, and each round sends every task once. Rounds
 * run before the measurement fill the pool, and the allocations of all later rounds are added up.
 */
#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CTrackingNotificationData.h"
#include "core/notification/NotifyReceiver.h"
#include "core/notification/SoundNotificationData.h"
#include "engine/display/Sprite.h"
#include "support/AllocationCounter.h"

#include <array>
#include <benchmark/benchmark.h>

namespace vespry {
namespace {

using namespace CNotificationTask;

// With the payloads sent below each handler adds 1, so a round raises `heard` by 4. Reading the
// payloads is part of the measured work.
struct Receiver : NotifyReceiver {
    Receiver() {
        on(POPUP_CLOSED, [this] { ++heard; });
        on(ADD_CHILD_IN_LAYER, [this](const CNotificationData& data) { heard += data["layer"].toInt(); });
        on(PLAY_SFX, [this](const SoundNotificationData& sound) { heard += sound.soundName.isSet(); });
        on(TRACK, [this](const CTrackingNotificationData& event) { heard += event.gameCurrencyDelta(); });
    }
    std::string getName() const override { return "Receiver"; }

    std::int64_t heard = 0;
};

/// Four tasks to four receivers each: without payload, with an object, with long texts that the receivers read as a
/// typed payload, and typed with defaults. It fails when a send allocates once the pool is warm.
void sendTasks(benchmark::State& state) {
    CMessageCenter center;
    // Declared after the centre whose address they are given, so they are destroyed before it.
    std::array<Receiver, 4> receivers;
    for (Receiver& receiver : receivers)
        receiver.setMessageCenter(&center);
    const auto sprite = create<Sprite>();
    const auto sendAll = [&] {
        center.send(POPUP_CLOSED);
        center.send(ADD_CHILD_IN_LAYER, {{"layer", 1}, {"align", 4}, {"displayObject", sprite}});
        center.send(PLAY_SFX, {{"soundName", "fx_minigame_success"}, {"group", "celestial_empire_music"}});
        const auto event = pooled<CTrackingNotificationData>();
        event->event = "The name of a long event";
        event->gameCurrencyDelta = 1;
        center.send(TRACK, event);
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        sendAll();

    std::int64_t allocations = 0;
    for (auto _ : state) {
        // A new counter for each round leaves out whatever the benchmark loop itself allocates.
        const AllocationCounter counter;
        sendAll();
        allocations += counter.count();
    }
    benchmark::DoNotOptimize(receivers.front().heard);
    state.counters["allocations"] = static_cast<double>(allocations);
    // The sum covers all iterations, so a single allocation in any of them fails the run.
    if (allocations > 0)
        state.SkipWithError("Sending a task allocated");
}
BENCHMARK(sendTasks);

} // namespace
} // namespace vespry
