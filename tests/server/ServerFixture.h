#pragma once

#include "base/Strings.h"
#include "server/Controls.h"
#include "server/GameServer.h"
#include "server/game/ProtocolError.h"
#include "server/rules/RulesReader.h"
#include "server/storage/DataDirectory.h"
#include "support/TempDirectory.h"
#include "support/server/ProtocolClient.h"

#include <gmock/gmock.h>

#include <optional>

namespace vespry::server {

inline std::filesystem::path sourceData() {
    return projectDirectory() / "data";
}

inline const GameRules& shippedRules() {
    static const GameRules RULES = readRules(sourceData());
    return RULES;
}

/// A seeded server whose clock stands still, and a guest who is logged in and past the tutorial.
class ServerFixture : public testing::Test {
protected:
    /// 15 June 2026, noon.
    static constexpr Millis START = 1'781'524'800'000;

    ServerFixture() {
        start();
        controls().prepareNewPlayers([this](Player& player) { player.tutorialCompleted = skipsTutorial; });
        client.join(client.newDevice());
    }

    /// Also after a restart, on another port.
    void start() {
        server.reset();
        server.emplace(ServerOptions{.dataDir = directory.path(),
                                     .gameDataDir = gameData,
                                     .salt = client.salt,
                                     .requestDeadline = requestDeadline});
        client.port = server->port();
        controls().setSeed(1);
        controls().setTime(START);
    }

    /// Starts again on rules that differ from the shipped ones.
    void changeRules(const std::string& file, std::string_view from, std::string_view to) {
        gameData = directory.path() / "data";
        std::filesystem::copy(sourceData(), gameData, std::filesystem::copy_options::recursive);
        directory.write("data/rules/" + file, replaceAll(readFile(gameData / "rules" / file), from, to));
        start();
    }

    Controls& controls() { return server->controls(); }
    Player player() { return controls().player(std::stoll(client.uid)); }
    void edit(const Controls::PlayerEdit& change) { controls().editPlayer(change, std::stoll(client.uid)); }

    Value forceSpin(const ForcedSpin& forced, const ValueMap& args = spinArgs()) {
        controls().forceSpin(forced);
        return client.act("spin", args);
    }

    /// The action is turned down with that code and leaves the player as before.
    void expectRefused(ErrorCode code, const std::string& action, const Value& args = ValueMap{}) {
        const Player before = player();
        EXPECT_EQ(client.codeOf(action, args), static_cast<int>(code)) << action << ' ' << args;
        EXPECT_EQ(player().toJson(), before.toJson()) << action << ' ' << args;
    }

    const GameRules& rules = shippedRules();
    bool skipsTutorial = true;
    std::filesystem::path gameData = sourceData();
    std::chrono::milliseconds requestDeadline = HttpServer::REQUEST_DEADLINE;
    TempDirectory directory;
    std::optional<GameServer> server;
    ProtocolClient client{0, "saltsaltsaltsaltsalt"};
};

/// The map with some entries replaced.
inline ValueMap with(ValueMap map, const ValueMap& changes) {
    for (const auto& [key, value] : changes)
        map.set(key, value);
    return map;
}

} // namespace vespry::server
