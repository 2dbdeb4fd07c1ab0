#pragma once

#include "core/notification/CMessageCenter.h"
#include "server/Controls.h"
#include "server/GameServer.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "support/Driver.h"
#include "support/game/TaskRecorder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vespry {

class CPopup;
class Game;
class GameDriver;
class ProfilePlayer;
class TheVespryMobileAndroid;

struct GameOptions {
    /// Of the window, in pixels.
    int width = 1136;
    int height = 640;
    std::string language = "en";
    bool offline = false;
    bool debug = false;
    /// As `--server`. Without one, and unless offline, the real server runs inside the test, on the test's clock and
    /// seed.
    std::string server = {};
    /// Name a `TempDirectory` to start the game again, in a second driver, on what the first one stored.
    std::filesystem::path dataDir = {};
    /// Where the data that the game ships is found, as "../data" from there: a `LocalUserData` offers its own.
    std::filesystem::path programDirectory = {};
    std::uint64_t seed = 1;
    std::int64_t wallMs = ManualClock::DEFAULT_WALL_MS;

    // How a new account of that server starts. Offline, the player is the one of the local user data.
    /// With the tutorial, the bonus and the free card still to come.
    bool firstTime = false;
    std::optional<std::int64_t> coins = {};
    std::optional<int> level = {};
    /// Anything else: `[](server::Player& player) { player.paidCards = 2; }`
    server::Controls::PlayerEdit editPlayer = {};

    /// Runs after the wiring and before the start: the place to set `Config` flags, replace `Factories`, and prepare
    /// the desktop and the network.
    std::function<void(GameDriver&)> prepare = {};
};

/// The whole game, wired as `main` wires it and just started: the next frames load the login screen.
///
///     GameDriver game({.language = "de", .coins = 50000, .level = 7});
///     game.enterMachine("000");
///     game.controls().forceSpin({.jackpot = true});
///     game.tap("btn_maxbet");
///     EXPECT_EQ(game.tasks().last(SPIN_START)["lines"].toInt(), 20);
class GameDriver : public Driver, public TaskSender {
public:
    explicit GameDriver(const GameOptions& options = {});
    /// Puts `Config` back as well.
    ~GameDriver() override;

    Game& game() const;
    SlotsFlow& flow() const;
    CMessageCenter& messageCenter() const;
    /// Throws before the lobby is reached.
    ProfilePlayer& player() const;
    /// The enabled child of the flow with that name.
    template <class T>
    T& component(std::string_view name) const {
        return dynamic_cast<T&>(*flow().getChildren(name));
    }

    /// The server inside the game, and what a test may do behind its back. These throw when there is none.
    server::GameServer& localServer() const;
    server::Controls& controls() const { return localServer().controls(); }

    /// Everything sent since the start, or since it was last cleared.
    TaskRecorder& tasks() { return mTasks; }
    /// `send` works here as it does in a component.
    void sendMessage(Task task, CNotificationData* data) override;

    // These throw when time runs out, saying what the builder still waits for.

    void waitForState(int state, double seconds = DEFAULT_TIMEOUT_SECONDS);
    /// Waits until the task is sent once more, and answers its payload.
    Value waitForTask(Task task, double seconds = DEFAULT_TIMEOUT_SECONDS);
    /// Waits until the popup of that name is shown and fully open, and answers it.
    std::shared_ptr<CPopup> waitForPopup(std::string_view name, double seconds = DEFAULT_TIMEOUT_SECONDS);
    /// Requests the state and waits through its loading phase.
    void goTo(int state);
    /// From the start: logs in as a guest unless a login is remembered, and passes the choice of game mode.
    void enterLobby();
    /// From the start or from the lobby, whether the machine is locked or not.
    void enterMachine(std::string_view sku);

private:
    void prepareServer(const GameOptions& options);
    void logInAsGuest();
    void await(const std::function<bool()>& condition, std::string_view what, double seconds = DEFAULT_TIMEOUT_SECONDS);

    std::unique_ptr<server::GameServer> mServer;
    TheVespryMobileAndroid* mRoot = nullptr;
    TaskRecorder mTasks;
};

} // namespace vespry
