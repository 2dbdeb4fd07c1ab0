#include "ClientView.h"
#include "ServerFixture.h"
#include "SlowClients.h"
#include "base/Random.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vespry::server {
namespace {

/// A running `vespry-server`, which is killed at the latest when this goes.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& dataDir, const std::string& salt,
                  const std::vector<std::string>& options = {}) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vespry-server");
        std::vector<std::string> words{program, "--port", "0", "--data-dir", dataDir, "--game-data", sourceData()};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        std::string setting = "VESPRY_SIGNING_SALT=" + salt;
        char* environment[]{salt.empty() ? nullptr : setting.data(), nullptr};

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawn(&mId, arguments[0], &actions, nullptr, arguments.data(), environment);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        mOutput = ends[0];
        if (error != 0)
            throw std::runtime_error("cannot start " + program.string());
        for (char letter = 0; read(mOutput, &letter, 1) == 1 && letter != '\n';)
            firstLine += letter;
    }

    ~ServerProcess() {
        if (!mHasEnded)
            end(SIGKILL);
        close(mOutput);
    }

    int port() const { return std::stoi(firstLine.substr(firstLine.rfind(':') + 1)); }

    /// Sends the signal, unless it is 0, and returns the exit status; -1 when a signal ended the process, or when it
    /// had not ended within the patience and was killed.
    int end(int signal, std::optional<std::chrono::milliseconds> patience = std::nullopt) {
        constexpr std::chrono::milliseconds LOOK_AGAIN{10};
        kill(mId, signal);
        int status = 0;
        pid_t ended = 0;
        if (patience) {
            const auto end = std::chrono::steady_clock::now() + *patience;
            while ((ended = waitpid(mId, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(LOOK_AGAIN);
            if (ended != mId)
                kill(mId, SIGKILL);
        }
        if (ended != mId)
            waitpid(mId, &status, 0);
        mHasEnded = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string firstLine;

private:
    pid_t mId = 0;
    int mOutput = -1;
    bool mHasEnded = false;
};

using ServerProgramTest = ServerFixture;

TEST_F(ServerProgramTest, NeedsASaltAndItsOwnDirectoryAndEndsCleanly) {
    ServerProcess second(directory.path(), client.salt);
    EXPECT_THAT(second.firstLine, testing::HasSubstr("already running"));
    EXPECT_EQ(second.end(0), 1);
    server.reset();

    ServerProcess saltless(directory.path(), "");
    EXPECT_THAT(saltless.firstLine, testing::HasSubstr("VESPRY_SIGNING_SALT"));
    EXPECT_EQ(saltless.end(0), 1);

    ServerProcess running(directory.path(), client.salt);
    EXPECT_THAT(running.firstLine, testing::HasSubstr("http://127.0.0.1:"));
    client.port = running.port();
    EXPECT_EQ(client.codeOf("spin", spinArgs()), 0);
    EXPECT_EQ(running.end(SIGTERM), 0);
}

TEST_F(ServerProgramTest, ListensOnLoopbackAloneUnlessToldWhere) {
    server.reset();
    for (const std::string address : {"127.0.0.1", "127.0.0.2"}) {
        const bool isDefault = address == "127.0.0.1";
        ServerProcess running(directory.path(), client.salt,
                              isDefault ? std::vector<std::string>{} : std::vector<std::string>{"--bind", address});
        EXPECT_THAT(running.firstLine, testing::HasSubstr("http://" + address + ":"));
        client.port = running.port();
        client.host = address;
        EXPECT_EQ(client.codeOf("zero"), 0) << address;
        ProtocolClient stranger = client;
        stranger.host = isDefault ? "127.0.0.2" : "127.0.0.1";
        EXPECT_EQ(stranger.get("assetsLUT").status, 0) << address;
        EXPECT_EQ(running.end(SIGTERM), 0);
    }
}

// A client that was still sending its request used to keep the server running, for as long as it went on.
TEST_F(ServerProgramTest, EndsOnSigtermWhateverItsClientsDo) {
    constexpr std::chrono::milliseconds STOP_PATIENCE = 2 * HttpServer::REQUEST_DEADLINE;
    constexpr std::size_t STEPS_BEFORE = 2;
    server.reset();
    ServerProcess running(directory.path(), client.salt);
    std::vector<std::unique_ptr<SlowClients>> clients;
    for (const SlowClients::Kind& kind : SlowClients::kinds())
        clients.push_back(std::make_unique<SlowClients>(running.port(), kind, 1));
    clients.front()->waitForSteps(STEPS_BEFORE);
    EXPECT_EQ(running.end(SIGTERM, STOP_PATIENCE), 0);
}

TEST_F(ServerProgramTest, AHundredKillsLoseNoAcknowledgedSpinAndRepeatNone) {
    constexpr int KILLS = 100;
    constexpr int LONGEST_LIFE_MICROSECONDS = 30'000;
    const std::vector<ProtocolClient::Action> twoSpins(2, {"spin", spinArgs()});
    Coins coins = 1'000'000'000;
    edit([&](Player& player) { player.coins = coins; });
    server.reset();

    int freeSpins = 0;
    ValueList acknowledged;
    // False when the post got no answer; the same actions are then sent again.
    const auto playOn = [&] {
        const ValueList spins = ProtocolClient::resultsOf(client.send(client.packet(twoSpins, client.nextAction)));
        for (const Value& spin : spins) {
            coins += prizeSum(spin) * (spin.has("jackpotWin") ? 1 : 20) - (freeSpins > 0 ? 0 : 200);
            freeSpins = std::max(freeSpins - 1, 0) + spin["freespins"].toInt();
            EXPECT_EQ(spin["coins"], coins);
            ++client.nextAction;
            acknowledged = spins;
        }
        return !spins.empty();
    };

    SeededRandom random(1);
    for (int round = 0; round < KILLS && !HasFailure(); ++round) {
        ServerProcess process(directory.path(), client.salt);
        client.port = process.port();
        if (!acknowledged.empty()) {
            const Value replayed = client.send(client.packet(twoSpins, client.nextAction - 2));
            ASSERT_EQ(ProtocolClient::resultsOf(replayed), acknowledged) << "after kill " << round;
        }
        ASSERT_TRUE(playOn());
        const std::jthread killer([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(random.below(LONGEST_LIFE_MICROSECONDS)));
            process.end(SIGKILL);
        });
        while (playOn())
            continue;
    }

    start();
    ASSERT_TRUE(playOn());
    EXPECT_EQ(player().totalSpins, client.nextAction - 1);
    EXPECT_EQ(player().coins, coins);
}

} // namespace
} // namespace vespry::server
