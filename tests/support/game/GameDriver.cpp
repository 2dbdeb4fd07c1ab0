/*
 * Starts the whole game in a test and steers it through flow states and notifications. The
 * constructor goes from the server to the wiring, the test's `prepare` hook and finally the root
 * object, each building on the one before. After that, `enterLobby` and `enterMachine` move the
 * flow with `goTo`, and waits for states, tasks and popups run frames through `await`, which
 * throws when time runs out. The server's clock follows the test's clock frame by frame.
 */
#include "support/game/GameDriver.h"

#include "app/Game.h"
#include "app/LocalServer.h"
#include "app/TheVespryMobileAndroid.h"
#include "app/Wiring.h"
#include "core/builder/CBuilder.h"
#include "core/config/Config.h"
#include "core/config/VelumarConfiguration.h"
#include "core/definitions/DefinitionMng.h"
#include "core/popup/CPopup.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/rules/MachineDefinition.h"

#include <fmt/core.h>
#include <stdexcept>
#include <utility>

namespace vespry {

namespace {

// How long `logInAsGuest` lets the login screen move on before it takes the next step itself.
constexpr double UNASKED_LOGIN_SECONDS = 0.5;

// Passes on what the runtime needs. The options about the new account are applied by
// `prepareServer`.
TestOptions testOptions(const GameOptions& options) {
    TestOptions test{.width = options.width,
                     .height = options.height,
                     .seed = options.seed,
                     .wallMs = options.wallMs,
                     .programDirectory = options.programDirectory};
    test.settings.language = options.language;
    test.settings.offline = options.offline;
    test.settings.debug = options.debug;
    test.settings.server = options.server;
    test.settings.dataDir = options.dataDir;
    return test;
}

} // namespace

GameDriver::GameDriver(const GameOptions& options)
    : Driver(testOptions(options)), mServer(startLocalServer(runtime())) {
    // Without a server inside the test, `firstTime`, `coins`, `level` and `editPlayer` have no
    // effect.
    if (mServer)
        prepareServer(options);
    wireGame(runtime());
    // `mRoot` is still null here, so the hook must not call `game()`, `flow()`, `messageCenter()`
    // or what relies on them.
    if (options.prepare)
        options.prepare(*this);

    mRoot = show(create<TheVespryMobileAndroid>()).get();
    runtime().poll();
    mTasks.watch(messageCenter());
}

GameDriver::~GameDriver() {
    // These settings are static and outlive the driver. Without the reset, a flag set by one test
    // would carry over to the next in the same process.
    Config::reset();
    VelumarConfiguration::reset();
}

void GameDriver::prepareServer(const GameOptions& options) {
    controls().setSeed(options.seed);
    controls().setTime(clock().wallMs());
    // Hands the server the time since the last frame: when the clock goes from 1000 to 1016,
    // `std::exchange` answers 1000 and stores 1016, so the server advances by 16. Taking
    // differences of the clock's own readings keeps rounding from adding up, and a long skip
    // reaches the server whole.
    stepped.connect(lifetime(), [this, lastMs = clock().wallMs()](double) mutable {
        controls().advanceTime(clock().wallMs() - std::exchange(lastMs, clock().wallMs()));
    });

    if (!options.firstTime)
        controls().skipIntroductions();
    const std::int64_t xp = options.level ? controls().xpOfLevel(*options.level) : 0;
    // Coins replace the account's starting amount, while experience is added to it. An option that
    // isn't set leaves its value alone.
    controls().prepareNewPlayers([xp, coins = options.coins](server::Player& player) {
        player.coins = coins.value_or(player.coins);
        player.xp += xp;
    });
    if (options.editPlayer)
        controls().prepareNewPlayers(options.editPlayer);
}

server::GameServer& GameDriver::localServer() const {
    if (!mServer)
        throw std::runtime_error("This game runs no server of its own");
    return *mServer;
}

Game& GameDriver::game() const {
    return *mRoot->game();
}

SlotsFlow& GameDriver::flow() const {
    return game().flow();
}

CMessageCenter& GameDriver::messageCenter() const {
    return game().messageCenter();
}

ProfilePlayer& GameDriver::player() const {
    ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    if (!player)
        throw std::runtime_error("No player is logged in");
    return *player;
}

void GameDriver::sendMessage(Task task, CNotificationData* data) {
    messageCenter().sendMessage(task, data);
}

void GameDriver::waitForState(int state, double seconds) {
    await([&] { return flow().state() == state; }, fmt::format("state {}", state), seconds);
}

Value GameDriver::waitForTask(Task task, double seconds) {
    // Counted first, so that earlier sendings don't end the wait. A task sent before this call is
    // missed, even if the test has only just triggered it.
    const int before = mTasks.count(task);
    await([&] { return mTasks.count(task) > before; }, task.name(), seconds);
    return mTasks.last(task);
}

std::shared_ptr<CPopup> GameDriver::waitForPopup(std::string_view name, double seconds) {
    // The time limit applies to each of the two waits, so with 30 seconds this can take up to 60.
    const auto popup = std::dynamic_pointer_cast<CPopup>(waitFor(name, seconds));
    if (!popup)
        throw std::runtime_error(fmt::format("{} is no popup", name));
    await([&] { return popup->getState() == CPopup::STATE_OPENED; }, fmt::format("{} to open", name), seconds);
    return popup;
}

void GameDriver::goTo(int state) {
    send(CNotificationTask::FLOW_CHANGE_STATE, {{"state", state}});
    // Without this step, a request for the state that the flow is already in would seem fulfilled
    // at once, before anything has reloaded.
    waitForState(SlotsFlow::STATE_LOADING);
    waitForState(state);
}

// Expects the flow to be in the login state. Tries the least first: wait, then connect as a guest,
// then log in directly, with half a second for each of the first two to take effect.
void GameDriver::logInAsGuest() {
    const auto movesOn = [this] {
        return waitUntil([this] { return flow().state() != SlotsFlow::STATE_LOGIN; }, UNASKED_LOGIN_SECONDS);
    };
    // A known player is logged in unasked, and without a server the login screen moves on by itself.
    if (movesOn())
        return;
    if (!Config::COMMUNICATION_WITH_SERVER) {
        send(CNotificationTask::FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
        return;
    }
    send(CNotificationTask::PLATFORM_CONNECT, {{"service", Config::PLATFORM}});
    // A login screen takes it from here, but a test may have left it out.
    if (!movesOn())
        send(CNotificationTask::SERVER_LOG_IN);
}

void GameDriver::enterLobby() {
    // Relies on the order of the state numbers: from `STATE_RUNNING` up, a screen counts as shown.
    const auto isOnScreen = [this] { return flow().state() >= SlotsFlow::STATE_RUNNING; };
    await(isOnScreen, "the first screen");
    if (flow().state() == SlotsFlow::STATE_LOGIN) {
        logInAsGuest();
        // Leaving the login state isn't enough, as the flow may be loading the next screen; both
        // conditions must hold.
        await([&] { return isOnScreen() && flow().state() != SlotsFlow::STATE_LOGIN; }, "the login");
    }
    if (flow().state() != SlotsFlow::STATE_MENU)
        goTo(SlotsFlow::STATE_MENU);
}

void GameDriver::enterMachine(std::string_view sku) {
    enterLobby();
    const auto machine = findDef<MachineDefinition>(sku);
    if (!machine)
        throw std::runtime_error(fmt::format("There is no machine {}", sku));
    // The machine is set before the state is requested, so that it is known when the game screen
    // loads.
    PersistenceFacade::getInstance().setGame(machine);
    goTo(SlotsFlow::STATE_GAME);
}

void GameDriver::await(const std::function<bool()>& condition, std::string_view what, double seconds) {
    if (waitUntil(condition, seconds))
        return;
    // Only the latest alert is quoted. An open alert often explains why the flow stands still.
    const std::string alert = desktop().hasOpenAlert() ? "An alert is open: " + desktop().alerts.back().message : "";
    throw std::runtime_error(fmt::format("Waited {} s for {} and the flow is in state {}. {}\n{}", seconds, what,
                                         flow().state(), alert, CBuilder::getInstance().describePending()));
}

} // namespace vespry
