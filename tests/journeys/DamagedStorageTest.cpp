#include "platform/files/Files.h"
#include "support/LogCapture.h"
#include "support/Mutator.h"
#include "support/TempDirectory.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace vespry {
namespace {

/// Where a file of that name lies under the folder, or nothing.
std::filesystem::path find(const std::filesystem::path& folder, const std::string& name) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == name)
            return entry.path();
    }
    return {};
}

// Each file that the game keeps, damaged between two runs, is set aside or ignored: the game starts again and
// reaches the lobby.
TEST(DamagedStorage, TheGameStartsOnADataDirectoryWithADamagedFile) {
    const LogCapture log;
    const TempDirectory played;
    {
        GameDriver firstRun({.dataDir = played.path()});
        LobbyWalk::logIn(firstRun);
    }
    int damagedFiles = 0;
    for (const std::string name :
         {"keystore.dat", "keystore.key", "store.json", "notifications.json", "installed.dat"}) {
        const auto stored = find(played.path(), name);
        if (stored.empty())
            continue;
        ++damagedFiles;
        // A whole game a seed: a few of them keep the suite fast.
        for (const auto seed : std::span(Mutator::SEEDS).first(2)) {
            const TempDirectory data;
            std::filesystem::copy(played.path(), data.path(), std::filesystem::copy_options::recursive);
            const auto damagedFile = data.path() / std::filesystem::relative(stored, played.path());
            Mutator mutator(seed);
            const std::string content = Files::read(damagedFile);
            const std::string damaged = name.ends_with(".json") ? mutator.json(content) : mutator.bytes(content);
            std::filesystem::remove(damagedFile);
            Files::writeAtomically(damagedFile, damaged);
            SCOPED_TRACE(name + " seed " + std::to_string(seed) + ": " + mutator.what());
            GameDriver game({.dataDir = data.path()});
            LobbyWalk::logIn(game);
        }
    }
    EXPECT_GT(damagedFiles, 0) << "the first run stored none of them";
}

} // namespace
} // namespace vespry
