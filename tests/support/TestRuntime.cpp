/*
 * Assembles a runtime from test parts: a clock moved by hand, a fake desktop, a test network,
 * silent sound and, on request, an offscreen window. All the ways to let time pass end in
 * `stepBy`, which moves the clock and runs one frame, so game time goes on only when a test asks
 * for it.
 */
#include "support/TestRuntime.h"

#include "base/Singleton.h"
#include "engine/FrameLoop.h"
#include "platform/audio/SilentOutput.h"
#include "platform/audio/Sound.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <utility>

namespace vespry {

namespace {

using Seconds = std::chrono::duration<double>;

std::chrono::microseconds fromSeconds(double seconds) {
    return std::chrono::round<std::chrono::microseconds>(Seconds(seconds));
}

/// Puts a new part into the runtime's slot and keeps a view of it for the test.
template <class Part, class Interface, class... Args>
Part* install(std::unique_ptr<Interface>& slot, Args&&... args) {
    slot = std::make_unique<Part>(std::forward<Args>(args)...);
    // The pointer stays good when the slot is moved into the runtime, as the part itself stays
    // where it is.
    return static_cast<Part*>(slot.get());
}

} // namespace

TestRuntime::TestRuntime(const TestOptions& options) : TestRuntime(options, false) {}

TestRuntime::TestRuntime(const TestOptions& options, bool withWindow) {
    RuntimeParts parts;
    parts.settings = options.settings;
    parts.settings.window = {.width = options.width, .height = options.height, .offscreen = true};
    if (parts.settings.dataDir.empty())
        parts.settings.dataDir = mStorageDirectory.path();
    parts.programDirectory = options.programDirectory.empty() ? Files::programDirectory() : options.programDirectory;
    parts.seed = options.seed;
    // The clock comes first because the network and the sound output are built on it.
    mClock = install<ManualClock>(parts.clock, options.wallMs);
    mDesktop = install<FakeDesktop>(parts.desktop);
    mNetwork = install<TestNetwork>(parts.httpTransport, *mClock);
    parts.audioOutput = std::make_unique<SilentOutput>(*mClock);
    if (withWindow)
        parts.window = std::make_unique<Window>(parts.settings.window);

    mRuntime = std::make_unique<Runtime>(std::move(parts));
    mRuntime->audio().started.connect(
        mLifetime, [this](const SoundChannel& channel) { mPlayedSounds.push_back(channel.sound()->name()); });
}

// The order matters: the sound listener is cut off first, and singletons go while the runtime
// still exists. The second sweep frees what was parked by the steps between.
TestRuntime::~TestRuntime() {
    mLifetime.end();
    Object::freeParked();
    Singletons::destroyAll();
    mRuntime.reset();
    Object::freeParked();
}

void TestRuntime::step(int frames) {
    for (int i = 0; i < frames; ++i)
        stepBy(FrameLoop::FRAME_TIME);
}

// Runs whole frames, so it may overshoot by less than one.
void TestRuntime::wait(double seconds) {
    const auto end = mClock->elapsed() + fromSeconds(seconds);
    while (mClock->elapsed() < end)
        step();
}

// Passes the time in a single long frame, unlike `wait`.
void TestRuntime::skip(double seconds) {
    stepBy(fromSeconds(seconds));
}

bool TestRuntime::waitUntil(const std::function<bool()>& condition, double seconds) {
    const auto end = mClock->elapsed() + fromSeconds(seconds);
    // The condition is tested before the time, so one that holds already costs no frame, and one
    // met by the last frame still counts.
    while (!condition()) {
        if (mClock->elapsed() >= end)
            return false;
        step();
    }
    return true;
}

int TestRuntime::timesPlayed(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        mPlayedSounds, [part](const std::string& name) { return name.find(part) != std::string::npos; }));
}

void TestRuntime::runFrame() {
    mRuntime->poll();
    Object::freeParked();
}

void TestRuntime::stepBy(std::chrono::microseconds time) {
    // File work is finished before the frame, so what a frame finds doesn't hang on the disk's
    // speed.
    mRuntime->files().waitUntilIdle();
    mClock->advance(time);
    runFrame();
    stepped.emit(Seconds(time).count());
}

} // namespace vespry
