#include "server/Controls.h"
#include "server/GameServer.h"
#include "server/accounts/Player.h"
#include "server/http/HttpServer.h"
#include "server/storage/Database.h"
#include "server/storage/Schema.h"
#include "support/TempDirectory.h"
#include "support/server/ProtocolClient.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <future>
#include <mutex>

namespace vespry::server {
namespace {

constexpr int PLAYERS = 8;
constexpr int SPINS_PER_ROUND = 100;
constexpr int ROUNDS = 20;

/// Eight players who post signed spins as fast as they are answered.
class Table {
public:
    explicit Table(std::vector<ProtocolClient> players) : mPlayers(std::move(players)) {}

    /// The packets are made before and read after the timed part, so that the clients' work is the same for every
    /// server. Throws when a request was not answered with success.
    void playRound() {
        std::vector<std::vector<std::string>> forms;
        for (ProtocolClient& player : mPlayers) {
            forms.emplace_back();
            for (int i = 0; i < SPINS_PER_ROUND; ++i) {
                const std::string packet = player.packet({{"spin", spinArgs()}}, player.nextAction++);
                forms.back().push_back(Url::writeQuery(player.signedForm(packet)));
            }
        }

        const auto start = std::chrono::steady_clock::now();
        std::vector<std::future<std::vector<ProtocolClient::Reply>>> runs;
        for (int index = 0; index < PLAYERS; ++index) {
            runs.push_back(std::async(std::launch::async, [&, index] {
                std::vector<ProtocolClient::Reply> replies;
                for (const std::string& form : forms[index])
                    replies.push_back(mPlayers[index].post("game", form));
                return replies;
            }));
        }
        for (const auto& run : runs)
            run.wait();
        mTime += std::chrono::steady_clock::now() - start;

        for (auto& run : runs) {
            for (const ProtocolClient::Reply& reply : run.get()) {
                if (reply.json()["response_code"] != 0)
                    throw std::runtime_error("a spin failed: " + reply.body);
                ++mAnswered;
            }
        }
    }

    double perSecond() const { return mAnswered / mTime.count(); }

private:
    std::vector<ProtocolClient> mPlayers;
    std::chrono::duration<double> mTime{};
    int mAnswered = 0;
};

/// The same HTTP server and the same kind of database, with nothing but one commit a request.
class BareServer {
public:
    BareServer() { mDatabase.runScript("CREATE TABLE counter (count INTEGER); INSERT INTO counter VALUES (0)"); }

    Table seatPlayers() const { return Table(std::vector(PLAYERS, ProtocolClient(mHttp.port(), "salt"))); }

private:
    TempDirectory mDirectory;
    Database mDatabase{mDirectory.path() / "bare.db"};
    std::mutex mMutex;
    HttpServer mHttp{"127.0.0.1", 0, [this](const Request&) {
                         const std::lock_guard lock(mMutex);
                         mDatabase.run("UPDATE counter SET count = count + 1");
                         return Response{Status::OK, "application/json", R"({"response_code":0})"};
                     }};
};

class FilledServer {
public:
    explicit FilledServer(int accounts) : mServer({fill(mDirectory.path(), accounts), projectDirectory() / "data"}) {
        mServer.controls().skipIntroductions();
        mServer.controls().prepareNewPlayers([](Player& player) { player.coins = 1'000'000'000; });
    }

    Table seatPlayers() const {
        std::vector players(PLAYERS, ProtocolClient(mServer.port(), mServer.salt()));
        for (ProtocolClient& player : players)
            player.join(player.newDevice());
        return Table(std::move(players));
    }

private:
    /// Every account has a device, a session and a stored result, as one that has been played has.
    static std::filesystem::path fill(const std::filesystem::path& directory, int accounts) {
        Database database(directory / "server.db");
        createTables(database);
        Transaction transaction(database);
        const std::string player = Player{}.toJson();
        for (int i = 0; i < accounts; ++i)
            database.run("INSERT INTO accounts (player) VALUES (?)", {player});
        database.runScript(R"(
            INSERT INTO identities SELECT hex(randomblob(12)), 0, hex(randomblob(32)), '', id, 0 FROM accounts;
            INSERT INTO sessions SELECT id, id FROM accounts;
            INSERT INTO results SELECT id, 1, hex(randomblob(128)) FROM sessions)");
        transaction.commit();
        return directory;
    }

    TempDirectory mDirectory;
    GameServer mServer;
};

/// The aims: "vs_bare" at least 0.5, and "100000_vs_100" at least 0.8. The three take turns, so that a busy disk or
/// processor slows them alike.
void serverSpins(benchmark::State& state) {
    const BareServer bareServer;
    const FilledServer smallServer(100);
    const FilledServer largeServer(100'000);
    Table bare = bareServer.seatPlayers();
    Table small = smallServer.seatPlayers();
    Table large = largeServer.seatPlayers();
    for (auto _ : state) {
        for (Table* table : {&bare, &small, &large})
            table->playRound();
    }
    state.counters["bare_per_second"] = bare.perSecond();
    state.counters["spins_per_second"] = small.perSecond();
    state.counters["vs_bare"] = small.perSecond() / bare.perSecond();
    state.counters["100000_vs_100"] = large.perSecond() / small.perSecond();
}

BENCHMARK(serverSpins)->UseRealTime()->Iterations(ROUNDS)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vespry::server
