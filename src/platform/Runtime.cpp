/*
 * Assembles the machine's services, registers the one current Runtime and drives it frame by
 * frame. forThisMachine builds the parts, the constructor wires the services to them, and poll
 * then carries input, loads, responses, sound and timers to their listeners. Ending is a request:
 * exit records a status and emits a signal, but stops nothing itself.
 */
#include "platform/Runtime.h"

#include "base/Log.h"
#include "base/Url.h"
#include "platform/SystemMemory.h"
#include "platform/audio/SoundCard.h"
#include "platform/desktop/LinuxDesktop.h"
#include "platform/files/Files.h"
#include "platform/net/CurlTransport.h"
#include "platform/time/SystemClock.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <utility>

namespace vespry {

namespace {

Runtime* currentRuntime = nullptr;

std::filesystem::path dataFolderBeside(const std::filesystem::path& programDirectory) {
    // Worked out as text, without touching the disk: a program in /opt/game/bin gets
    // /opt/game/data.
    return (programDirectory / "../data").lexically_normal();
}

} // namespace

RuntimeParts RuntimeParts::forThisMachine(Settings settings) {
    RuntimeParts parts;
    parts.programDirectory = Files::programDirectory();
    // Checked before the window and the sound card are opened, so a broken installation fails
    // without a window flashing up.
    if (const auto data = dataFolderBeside(parts.programDirectory); !std::filesystem::is_directory(data))
        throw std::runtime_error("the game's data folder is missing: " + data.string());

    parts.seed = std::random_device()();
    parts.clock = std::make_unique<SystemClock>();
    parts.window = std::make_unique<Window>(settings.window);
    parts.desktop = std::make_unique<LinuxDesktop>();
    parts.httpTransport = std::make_unique<CurlTransport>();
    parts.audioOutput = SoundCard::openOrGoSilent(*parts.clock);
    // Moved last, because the window above is built from settings.window.
    parts.settings = std::move(settings);
    return parts;
}

// Members are initialised in the order of their declaration in the class, not of this list. mParts
// must stay first, since the others take the clock, desktop and settings from it, and mHttp must
// precede mFiles and mNetwork. The transport and the audio output are moved on, so those two
// pointers in mParts are null afterwards.
Runtime::Runtime(RuntimeParts parts)
    : mParts(std::move(parts)),
      mRandom(mParts.seed),
      mTimers(clock()),
      mStorage(settings().dataDir.empty() ? Files::defaultStorageDirectory() : settings().dataDir),
      mKeyStore(mStorage),
      mHttp(clock(), std::move(mParts.httpTransport)),
      mFiles(mParts.programDirectory, mHttp),
      mNetwork(clock(), *mParts.desktop, mHttp, mStorage),
      mAudio(std::move(mParts.audioOutput)) {
    // Throwing here leaves the first runtime registered: a destructor doesn't run for an object
    // whose constructor threw, so currentRuntime isn't cleared.
    if (currentRuntime)
        throw std::logic_error("there is a runtime already");
    SystemMemory::keepLargeBlocksApart();
    if (hasWindow())
        listenToWindow();
    reportDamagedKeyStore();
    currentRuntime = this;
}

Runtime::~Runtime() {
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime)
        throw std::logic_error("there is no runtime");
    return *currentRuntime;
}

bool Runtime::exists() {
    return currentRuntime != nullptr;
}

Window& Runtime::window() {
    if (!hasWindow())
        throw std::logic_error("this runtime has no window");
    return *mParts.window;
}

std::filesystem::path Runtime::dataFolder() const {
    return dataFolderBeside(mParts.programDirectory);
}

std::string Runtime::language() const {
    return mParts.settings.language.empty() ? mParts.desktop->language() : mParts.settings.language;
}

std::string Runtime::operatingSystemName() const {
    return mParts.desktop->operatingSystemName();
}

void Runtime::setKeepAwake(bool keepAwake) {
    mParts.desktop->setKeepAwake(keepAwake);
}

void Runtime::showAlert(const Lifetime& owner, Alert alert, std::function<void(int)> onAnswer) {
    auto answer = owner.guard([onAnswer = std::move(onAnswer)](int button) {
        if (onAnswer)
            onAnswer(button);
    });
    // The alert waits for the timers, which poll fires, so a caller is never held up by it. The
    // exit status is tested when the timer fires, not when the alert is queued.
    mTimers.nextFrame(owner, [this, alert = std::move(alert), answer] {
        // A player who chose to quit isn't asked the questions that were queued behind that one.
        if (!mExitStatus)
            mParts.desktop->showAlert(alert, answer);
    });
}

bool Runtime::openAddress(const std::string& url) {
    if (!Url::isWebAddress(url)) {
        Log::warning("refused to open an address that is not http or https");
        return false;
    }
    return mParts.desktop->openInBrowser(url);
}

void Runtime::setActive(bool active) {
    // The new value is stored before the signal goes out, so listeners see it in isActive, and
    // setting the same value twice emits nothing.
    if (std::exchange(mActive, active) != active)
        (active ? activated : deactivated).emit();
}

void Runtime::exit(int status) {
    if (mExitStatus)
        return;
    // Set before the signal, so a listener that calls exit again returns at the test above instead
    // of emitting exiting once more.
    mExitStatus = status;
    exiting.emit();
}

void Runtime::fail(const std::string& reason) {
    Log::error("{}", reason);
    mParts.desktop->showAlert({"Vespry has to close", reason, {"Quit"}}, [](int) {});
    // A failure while the game is ending anyway must not pass for a clean exit.
    if (mExitStatus)
        mExitStatus = EXIT_FAILURE;
    // Does nothing if an exit was already under way: the status has been replaced above, and
    // exiting isn't emitted a second time.
    exit(EXIT_FAILURE);
}

void Runtime::poll() {
    if (hasWindow())
        window().pollEvents();
    // Files come before responses, or a download would be delivered in this frame or the next as the workers' luck
    // has it.
    mFiles.poll();
    mHttp.poll();
    mNetwork.poll();
    mAudio.poll();
    mTimers.fireDue();
}

void Runtime::listenToWindow() {
    Window& source = window();
    // The connections are tied to mLifetime, which is declared last in the class and so is
    // destroyed before the services that these handlers might reach.
    source.minimized.connect(mLifetime, [this] { setActive(false); });
    source.restored.connect(mLifetime, [this] { setActive(true); });
    source.closeRequested.connect(mLifetime, [this] { exit(); });
    source.orientationChanging.connect(mLifetime,
                                       [this](OrientationChange& change) { orientationChanging.emit(change); });
}

void Runtime::reportDamagedKeyStore() {
    const auto& place = mKeyStore.damagedStore();
    if (!place)
        return;
    const Alert alert{"Saved account damaged",
                      "The saved sign-in could not be read, so the game will start with a new guest account. "
                      "The damaged files are kept in " +
                          place->string(),
                      {"Continue", "Quit"}};
    // Called from the constructor, before the runtime is registered, which works because showAlert
    // merely queues the alert. Button 0 is "Continue"; any other index ends the game.
    showAlert(mLifetime, alert, [this](int button) {
        if (button != 0)
            exit();
    });
}

} // namespace vespry
