/*
 * Checks the layers under the facade without any HTTP: the router's command queue, the batching of
 * actions into packets, and the reading of messages by type. Small subclasses replace the ends
 * that would reach out, and the tests move time on by hand through update(), logicUpdate() or the
 * runtime.
 */
#include "base/Json.h"
#include "core/net/game/RTMessage.h"
#include "core/net/game/Server.h"
#include "core/net/router/Network.h"
#include "core/net/router/NetworkQueuedService.h"
#include "core/net/servlet/ServerCommand.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vespry {
namespace {

// Connecting does nothing, so a network has just the platforms a test adds.
struct PlainNetwork final : Network {
    void connect() override {}
};

// Counts the commands it is given and does not finish them; a test ends one by calling dispatch(),
// which the using-declaration opens to it.
struct CountingService final : NetworkQueuedService {
    using NetworkQueuedService::dispatch;
    using NetworkQueuedService::NetworkQueuedService;

    void onCommand(const CommandPtr&) override { ++started; }

    int started = 0;
};

/// A protocol engine whose posts go nowhere.
struct QuietServer final : Server {
    // Feeds a successful login reply straight in, so that a test can send actions at once.
    QuietServer() : Server({}) {
        downloadedCommand(Json::parse(R"({"cmd": "login", "data": {"res": {"status": "OK"}}})").value());
    }

    // Keeps the actions of the latest packet only. No reply follows, so the packet stays
    // outstanding.
    void uploadPacket(const std::string& packet) override {
        Server::uploadPacket(packet);
        actions = Json::parse(packet).value()["data"]["args"].list();
    }

    ValueList actions;
};

TEST(Router, AQueuedServiceServesOneCommandAtATime) {
    const TestRuntime runtime;
    PlainNetwork network;
    int heard = 0;
    const SessionListener listener = [&](const SessionEvent&) { ++heard; };
    const auto first = create<NetworkCommand>(serviceClass<CountingService>);
    first->addListener(SessionEvent::LOGIN, listener);
    first->addListener(SessionEvent::LOGOUT, listener);
    // Adds the same listener once more and removes it by the handle returned. The first
    // registration must survive, so one LOGIN is heard once.
    first->removeListener(SessionEvent::LOGIN, first->addListener(SessionEvent::LOGIN, listener));
    network.send(first);
    network.send(create<NetworkCommand>(serviceClass<CountingService>));
    auto& service = dynamic_cast<CountingService&>(*network.services().get(serviceClass<CountingService>));

    // Nothing has started before the first update, and an event without a command under way is an
    // error.
    EXPECT_THROW(service.dispatch(SessionEvent(SessionEvent::LOGIN)), std::logic_error);
    network.update(16);
    network.update(16);
    EXPECT_EQ(service.started, 1);
    service.dispatch(SessionEvent(SessionEvent::LOGIN));
    EXPECT_EQ(heard, 1);
    network.update(16);
    EXPECT_EQ(service.started, 2);
}

// With settings but no way to start, the call stays waiting until its time-out, which falls
// between 39 and 41 on the runtime's clock.
TEST(Router, AServletCallNeedsTheGameSettingsAndTimesOutWhenItCannotStart) {
    TestRuntime runtime;
    PlainNetwork network;
    int timeOuts = 0;
    const auto call =
        create<ServerCommand>("whois", ValueMap{}, URLListeners{.onTimeout = [&](const URLEvent&) { ++timeOuts; }});
    EXPECT_THROW(network.send(call), std::logic_error);

    network.platforms().add(std::make_shared<GameSettings>());
    network.send(call);
    runtime.skip(39);
    EXPECT_EQ(timeOuts, 0);
    runtime.skip(2);
    EXPECT_EQ(timeOuts, 1);
}

TEST(Batching, NewActionsPushTheQuietTimeBackForSevenSeconds) {
    const TestRuntime runtime;
    QuietServer engine;
    int seconds = 0;
    // A new action before each second keeps pushing the packet back, and it leaves in the eighth
    // pass. The limit of 20 ends the loop if it never does.
    for (; engine.actions.empty() && seconds < 20; ++seconds) {
        engine.sendAction("tick", {});
        engine.logicUpdate(1000);
    }
    EXPECT_EQ(seconds, 8);
}

TEST(Batching, APauseHoldsActionsAndAFlushTakesThemAll) {
    const TestRuntime runtime;
    QuietServer engine;
    engine.pause();
    for (int i = 0; i < 20; ++i)
        engine.sendAction("tick", {});
    engine.logicUpdate(10000);
    EXPECT_EQ(engine.serverIsBusy(), Server::Activity::ACTIONS_CACHED);

    // The flush works despite the pause, and the next update puts the 20 actions into a single
    // packet.
    engine.flushAll();
    engine.logicUpdate(1);
    EXPECT_EQ(engine.actions.size(), 20U);
    EXPECT_EQ(engine.serverIsBusy(), Server::Activity::PACKET_OUTSTANDING);
}

TEST(Batching, PeriodicUpdatesSendAnEmptyAction) {
    const TestRuntime runtime;
    QuietServer engine;
    // A static switch, so it is turned off again right after the one update that needs it.
    Server::PERMANENT_UPDATES_ENABLED = true;
    engine.logicUpdate(1);
    Server::PERMANENT_UPDATES_ENABLED = false;
    EXPECT_EQ(Value(engine.actions)[0]["action"], "empty");
}

TEST(Messages, AreReadBackByTheirType) {
    const auto copy = RTMessage::create(RoomMessage(RoomMessage::GET_ROOM, 3).toJSON());
    ASSERT_NE(dynamic_cast<RoomMessage*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getCommand(), "getRoom");
    EXPECT_EQ(copy->getData(), 3);
    // A command without a message type gives null, not an error.
    EXPECT_EQ(RTMessage::create(ValueMap{{"cmd", "spin"}}), nullptr);
}

} // namespace
} // namespace vespry
