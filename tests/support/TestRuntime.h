#pragma once

#include "platform/Runtime.h"
#include "platform/time/ManualClock.h"
#include "support/FakeDesktop.h"
#include "support/TempDirectory.h"
#include "support/TestNetwork.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

struct TestOptions {
    /// Of the window, in pixels.
    int width = 1136;
    int height = 640;
    std::uint64_t seed = 1;
    std::int64_t wallMs = ManualClock::DEFAULT_WALL_MS;
    /// Without a `dataDir`, storage is a temporary directory. Name one to start the game twice on the same files.
    Settings settings = {};
    /// Where relative addresses start. By default "../data/" is the baked data.
    std::filesystem::path programDirectory = {};
};

/// A runtime made of stand-ins, under a fixed clock and seed, without window or engine: all that a test needs whose
/// subject draws nothing. When it goes, it takes every singleton with it.
class TestRuntime {
public:
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 30;

    explicit TestRuntime(const TestOptions& options = {});
    virtual ~TestRuntime();
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;

    Runtime& runtime() const { return *mRuntime; }
    ManualClock& clock() const { return *mClock; }
    FakeDesktop& desktop() const { return *mDesktop; }
    TestNetwork& network() const { return *mNetwork; }
    /// For the test's own listeners and timers.
    const Lifetime& lifetime() const { return mLifetime; }

    /// Runs frames of a sixtieth of a second. A file asked for in one frame is there in the next.
    void step(int frames = 1);
    /// Runs frames until that much time has passed.
    void wait(double seconds);
    /// Lets a long time pass in a single frame.
    void skip(double seconds);
    /// Runs frames until the condition holds; false if it doesn't within the time, which is the game's.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = DEFAULT_TIMEOUT_SECONDS);

    /// The names of the sounds started so far, oldest first.
    const std::vector<std::string>& playedSounds() const { return mPlayedSounds; }
    /// How many of them hold `part`.
    int timesPlayed(std::string_view part) const;

    /// Emitted in every frame, with its seconds: for checking invariants, or for updating a subject by hand.
    Signal<double> stepped;

protected:
    TestRuntime(const TestOptions& options, bool withWindow);

    virtual void runFrame();

private:
    void stepBy(std::chrono::microseconds time);

    TempDirectory mStorageDirectory;
    ManualClock* mClock = nullptr;
    FakeDesktop* mDesktop = nullptr;
    TestNetwork* mNetwork = nullptr;
    std::unique_ptr<Runtime> mRuntime;
    std::vector<std::string> mPlayedSounds;
    Lifetime mLifetime;
};

} // namespace vespry
