/*
 * Checks the file storage, the choice of its directory, and the key store built on top of it.
 * Tests write through one object and read back through the storage or a newly opened key store, to
 * see what truly reached the disk. The storage sits in a temporary folder, and a log capture shows
 * whether problems were reported. Damage to the key store is made by changing its files directly.
 */
#include "platform/files/Files.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vespry {
namespace {

namespace fs = std::filesystem;

class StorageTest : public testing::Test {
protected:
    TempDirectory home;
    Storage storage{home.path() / "saves"};
    LogCapture log;
};

TEST_F(StorageTest, ReplacesAppendsAndRemoves) {
    EXPECT_EQ(storage.read("logs/a"), std::nullopt);
    storage.write("logs/a", "a long first version");
    // Shorter than the first version, so a tail of the old text would show.
    storage.write("logs/a", "one");
    storage.append("logs/a", " two");
    EXPECT_EQ(storage.read("logs/a"), "one two");
    storage.remove("logs/a");
    // The folder stays but must be empty, without any helper file from the writes.
    EXPECT_TRUE(fs::is_empty(storage.pathOf("logs")));
}

TEST_F(StorageTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    storage.write("folder/file", "");
    // A directory already has this name, so the file cannot take its place.
    EXPECT_FALSE(storage.write("folder", "in the folder's place"));
    EXPECT_TRUE(log.contains("folder"));
    // Counts the entries: the folder alone gives 1, and a leftover partial file would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(storage.directory()), {}), 1);
}

TEST_F(StorageTest, NamesCannotLeadOutOfTheDirectory) {
    // The second name steps into "a" and then two levels up, so checking just its start would not
    // do.
    for (const char* name : {"../escape", "a/../../escape", "/tmp/escape", ""})
        EXPECT_THROW(storage.write(name, "x"), std::invalid_argument) << name;
}

TEST(StorageDirectoryTest, FollowsTheXdgDataHomeUnlessItIsRelative) {
    const struct {
        const char* dataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data", "/home/ann", "/data/vespry"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/vespry"},
        {"", "/home/ann", "/home/ann/.local/share/vespry"},
        {nullptr, "/home/ann", "/home/ann/.local/share/vespry"},
    };
    for (const auto& [dataHome, home, expected] : cases) {
        const ScopedVariable dataVariable("XDG_DATA_HOME", dataHome);
        const ScopedVariable homeVariable("HOME", home);
        EXPECT_EQ(Files::defaultStorageDirectory(), expected) << (dataHome ? dataHome : "unset");
    }

    // With neither variable there is no place to derive, and the error points to the flag that
    // names one.
    const ScopedVariable dataVariable("XDG_DATA_HOME", nullptr);
    const ScopedVariable homeVariable("HOME", nullptr);
    EXPECT_THAT([] { Files::defaultStorageDirectory(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("--data-dir")));
}

using KeyStoreTest = StorageTest;

TEST_F(KeyStoreTest, KeepsAnyTextAcrossStarts) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after 10 of its 13 bytes.
    const std::string awkward("a=b&c +%41\0\n\xff", 13);
    {
        KeyStore store(storage);
        store.set(awkward, awkward);
        store.set("empty", "");
        store.set("gone", "x");
        store.remove("gone");
    }
    // A new store has to read everything from disk, since the first one ended with its block.
    KeyStore store(storage);
    EXPECT_EQ(store.get(awkward), awkward);
    EXPECT_EQ(store.get("empty"), "");
    EXPECT_EQ(store.get("gone"), std::nullopt);

    store.clear();
    EXPECT_EQ(KeyStore(storage).get("empty"), std::nullopt);
    EXPECT_EQ(log.text(), "");
}

TEST_F(KeyStoreTest, ItsFilesAreEncryptedAndForTheOwnerOnly) {
    KeyStore(storage).set("token", "opensesame");
    // Access is for the owner alone: 0700 for the directory, 0600 for the files.
    EXPECT_EQ(fs::status(storage.directory()).permissions(), fs::perms::owner_all);
    for (const char* file : {"keystore.dat", "keystore.key"}) {
        EXPECT_EQ(fs::status(storage.pathOf(file)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(*storage.read(file), testing::Not(testing::HasSubstr("opensesame")));
    }
}

TEST_F(KeyStoreTest, ADamagedStoreIsSetAsideAndNeverOverwritten) {
    // Harms the data file twice and the key file twice. Losing the key is damage too, since the
    // data can no longer be read.
    const std::vector<std::function<void()>> damages{
        [&] { storage.append("keystore.dat", "x"); },
        [&] { storage.write("keystore.dat", ""); },
        [&] { storage.write("keystore.key", "short"); },
        [&] { storage.remove("keystore.key"); },
    };
    std::map<fs::path, std::string> setAside;
    for (const auto& damage : damages) {
        KeyStore(storage).set("token", "old");
        damage();
        const std::string damaged = *storage.read("keystore.dat");

        KeyStore store(storage);
        ASSERT_TRUE(store.damagedStore());
        // Keyed by folder: if two rounds used the same one, the map would end up with fewer
        // entries than there were damages.
        setAside[*store.damagedStore()] = damaged;
        EXPECT_EQ(store.get("token"), std::nullopt);
        store.set("token", "new");
        // The replacement store must work at once and be readable by the next start.
        EXPECT_EQ(KeyStore(storage).get("token"), "new");
    }
    EXPECT_EQ(setAside.size(), damages.size());
    for (const auto& [folder, content] : setAside)
        EXPECT_EQ(Files::read(folder / "keystore.dat"), content);
}

TEST_F(KeyStoreTest, ThePlayerIsToldOfTheDamageAndMayQuit) {
    // Written before the machine starts, which opens its key store in this same directory.
    storage.write("keystore.dat", "rubbish");
    TestRuntime machine({.settings = {.dataDir = storage.directory()}});
    machine.step();
    ASSERT_EQ(machine.desktop().alerts.size(), 1U);
    EXPECT_THAT(machine.desktop().alerts[0].message, testing::HasSubstr("keystore-damaged-1"));
    machine.desktop().answerAlert("Quit");
    EXPECT_EQ(machine.runtime().exitStatus(), 0);
}

} // namespace
} // namespace vespry
