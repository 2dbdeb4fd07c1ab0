#pragma once

#include "base/Lifetime.h"
#include "base/Random.h"
#include "base/Signal.h"
#include "platform/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/desktop/Desktop.h"
#include "platform/files/FileLoader.h"
#include "platform/files/KeyStore.h"
#include "platform/files/Storage.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransport.h"
#include "platform/net/NetworkMonitor.h"
#include "platform/time/Clock.h"
#include "platform/time/Timers.h"
#include "platform/window/Cursor.h"
#include "platform/window/Window.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vespry {

/// What a `Runtime` is made of: the real machine in the game, stand-ins in a test.
struct RuntimeParts {
    Settings settings;
    /// Where relative addresses such as "../data/" start.
    std::filesystem::path programDirectory;
    std::uint64_t seed = 0;
    std::unique_ptr<Clock> clock;
    /// None for a runtime that shows nothing.
    std::unique_ptr<Window> window;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<HttpTransport> httpTransport;
    std::unique_ptr<AudioOutput> audioOutput;

    /// The real machine. Throws a one-line error when the data folder or a display is missing.
    static RuntimeParts forThisMachine(Settings settings);
};

/// The machine, as the game sees it. One exists at a time. Whatever it calls back arrives on the game's thread, from
/// `poll`, between frames.
class Runtime {
public:
    explicit Runtime(RuntimeParts parts);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws when there is none.
    static Runtime& current();
    static bool exists();

    /// Start-up may fill in what the player left open, such as the address of the embedded server.
    Settings& settings() { return mParts.settings; }
    const Clock& clock() const { return *mParts.clock; }
    Timers& timers() { return mTimers; }
    Random& random() { return mRandom; }
    FileLoader& files() { return mFiles; }
    Storage& storage() { return mStorage; }
    KeyStore& keyStore() { return mKeyStore; }
    HttpClient& http() { return mHttp; }
    NetworkMonitor& network() { return mNetwork; }
    Audio& audio() { return mAudio; }
    Cursor& cursor() { return mCursor; }
    bool hasWindow() const { return mParts.window != nullptr; }
    /// Throws when there is none.
    Window& window();

    /// The folder of the baked assets.
    std::filesystem::path dataFolder() const;
    /// The language setting, or else the device's: "en", "de".
    std::string language() const;
    std::string operatingSystemName() const;
    void setKeepAwake(bool keepAwake);

    /// Shows a system alert before the next frame and reports the index of the chosen button.
    void showAlert(const Lifetime& owner, Alert alert, std::function<void(int button)> onAnswer = {});
    /// Opens an http or https address in the browser. Any other address is refused.
    bool openAddress(const std::string& url);

    /// False while the game is in the background.
    bool isActive() const { return mActive; }
    void setActive(bool active);

    /// Ends the game after this frame. The first status stands.
    void exit(int status = 0);
    /// Logs the reason, shows it in an alert at once and ends the game with a failure status.
    void fail(const std::string& reason);
    /// Set once the game has been asked to end.
    std::optional<int> exitStatus() const { return mExitStatus; }

    /// Delivers what has happened since the last frame: input, responses, loads, sound completions and timers.
    void poll();

    Signal<> activated;
    Signal<> deactivated;
    /// The game is about to end; the last chance to save.
    Signal<> exiting;
    Signal<OrientationChange&> orientationChanging;

private:
    void listenToWindow();
    void reportDamagedKeyStore();

    RuntimeParts mParts;
    SeededRandom mRandom;
    Timers mTimers;
    Storage mStorage;
    KeyStore mKeyStore;
    HttpClient mHttp;
    FileLoader mFiles;
    NetworkMonitor mNetwork;
    Audio mAudio;
    Cursor mCursor;
    bool mActive = true;
    std::optional<int> mExitStatus;
    Lifetime mLifetime;
};

} // namespace vespry
