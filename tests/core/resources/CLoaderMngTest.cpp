/*
 * Drives the loader over the test's network through its whole course: redirect table, queue, entry
 * files, retries, progress and cancellation. start() publishes a queue, builds a new loader and
 * lets time pass for the table and queue to arrive; a test then calls load(), and finishLoading()
 * keeps calling update() until the loader is idle. The maps of replies, failures and delays are
 * read at each request, so a test can change them midway. The last test checks the separate tagged
 * file loader over the same network.
 */
#include "core/resources/CLoaderMng.h"

#include "core/config/VelumarConfiguration.h"
#include "core/resources/CFileLoader.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace vespry {
namespace {

using testing::HasSubstr;

const std::string BASE = "http://game.test/data/";
const std::string TABLE = "http://game.test/assetsLUT";

/// Serves everything over the test's network, where each file can fail, be slow and be counted.
class CLoaderMngTest : public testing::Test {
protected:
    CLoaderMngTest() {
        // A failure count is used up by requests to that address: 3 means three answers of 503,
        // then success. An address without an entry in files still succeeds with the body "text",
        // so a queue or table missing there arrives as unparsable content rather than as an error.
        runtime.network().intercept([this](const HttpRequest& request) -> TestNetwork::Verdict {
            if (failures[request.url]-- > 0)
                return {HttpResponse::answer(503)};
            const auto file = files.find(request.url);
            return {HttpResponse::answer(200, file == files.end() ? "text" : file->second), delaysMs[request.url]};
        });
    }

    // Asset ids are bare numbers while file names carry the group's id: group("a", 2) holds "0"
    // from a0.txt and "1" from a1.txt.
    static std::string group(const std::string& id, int fileCount) {
        std::string xml = "<group id='" + id + "'>";
        for (int i = 0; i < fileCount; ++i)
            xml += fmt::format("<asset id='{1}' src='{0}{1}.txt'/>", id, i);
        return xml + "</group>";
    }

    // Can be called repeatedly in a test: the queue's text is overwritten and emplace destroys the
    // previous loader first. Other replies, failure counts and the network's request list carry
    // over.
    void start(const std::string& entries, bool requestTable = false) {
        files[queueAddress] = "<loader>" + entries + "</loader>";
        loader.emplace(LoaderSettings{"46.17", "android", TABLE, BASE, requestTable});
        runtime.wait(0.5);
    }

    // Loading advances only while update() is called, so the condition calls it on each check. The
    // result is false if the loader is still busy at the limit, as it is while an alert about
    // failed files waits for an answer.
    bool finishLoading() {
        return runtime.waitUntil([this] { return loader->update(), !loader->isLoading(); }, 5);
    }

    std::size_t requestsTo(const std::string& part) { return runtime.network().requestsTo(part).size(); }

    const LogCapture log;
    TestRuntime runtime;
    const std::string queueAddress = BASE + VelumarConfiguration::mResourcesQueue;
    std::map<std::string, std::string> files;
    std::map<std::string, int> failures;
    std::map<std::string, double> delaysMs;
    // Built in start(), after the test has set its replies. As the last member it is destroyed
    // first, while the runtime it works with still exists.
    std::optional<CLoaderMng> loader;
};

TEST_F(CLoaderMngTest, TheTableRedirectsTheQueueAndTheAssetsMarkedForIt) {
    // The table lists a.txt twice, and the later row has to win.
    files[TABLE] =
        R"([{"uri": "a.txt", "path": "http://old.test/a.txt"}, {"uri": "a.txt", "path": "http://cdn.test/a.txt"},
        {"uri": ")" +
        VelumarConfiguration::mResourcesQueue + R"(", "path": "http://cdn.test/queue.xml"}])";
    files["http://cdn.test/queue.xml"] = R"(<loader base="x/">
        <asset id="marked" src="a.txt" assetsLut="1"/><asset id="plain" src="a.txt"/>
        <asset id="unlisted" src="b.txt" assetsLut="true"/><asset id="stale" src="b.txt?ck=1&amp;v=2"/>
        <asset id="fresh" src="b.txt" preventCache="YES"/>
        <group id="top"><group id="second"><asset id="kept" src="c.txt"/>
            <group id="third"><asset id="deep" src="d.txt"/></group></group></group></loader>)";
    start("", true);

    // The table is asked for before the queue, and that request carries the version and platform.
    EXPECT_EQ(runtime.network().requests().front().headers,
              (HttpHeaders{{"Version", "46.17"}, {"Platform", "android"}}));
    EXPECT_EQ(loader->getAssetURL("marked"), "http://cdn.test/a.txt");
    // Neither the queue's own base "x/" nor the table applies to an unmarked asset; its address
    // starts from the base given in the settings.
    EXPECT_EQ(loader->getAssetURL("plain"), BASE + "a.txt");
    EXPECT_EQ(loader->getAssetURL("unlisted"), BASE + "b.txt");
    // An old ck parameter is removed while the rest of the query stays. With preventCache, a new
    // numeric ck is added.
    EXPECT_EQ(loader->getAssetURL("stale"), BASE + "b.txt?v=2");
    EXPECT_THAT(loader->getAssetURL("fresh"), testing::MatchesRegex(".*b.txt\\?ck=[0-9]+"));
    EXPECT_EQ(loader->getAssetURL("missing", "top"), "");
    // An asset directly in a second-level group keeps its src as written, while one a level deeper
    // has been given the base address.
    const XmlNode& second = *loader->getResourcesQueue().child("group")->child("group");
    EXPECT_EQ(second.child("asset")->attribute("src"), "c.txt");
    EXPECT_EQ(second.child("group")->child("asset")->attribute("src"), BASE + "d.txt");
    EXPECT_FALSE(loader->getResourcesQueue().has("base"));
}

TEST_F(CLoaderMngTest, AUselessTableLeadsToTheQueueAtTheBaseAddress) {
    const std::string redirect =
        R"({"uri": ")" + VelumarConfiguration::mResourcesQueue + R"(", "path": "http://cdn.test/q.xml"})";
    // Not JSON, not an array, and an array with one bad row are refused as a whole, even though
    // the third reply also holds a good redirect.
    for (const std::string& reply :
         {std::string("<html>"), std::string("7"), "[" + redirect + ", 7]", "[" + redirect + "]"}) {
        files[TABLE] = reply;
        start(group("a", 1), true);
        EXPECT_TRUE(loader->isAvailable("a")) << reply;
    }
    // The requests are the three attempts at q.xml, which the network answers with plain text.
    // After them the loader falls back to the queue at the base address, without an alert.
    EXPECT_EQ(requestsTo("cdn.test"), 3) << "only the sound reply redirects, to a file that is not XML";
    EXPECT_TRUE(runtime.desktop().alerts.empty());
}

TEST_F(CLoaderMngTest, AQueueThatCannotBeConfiguredIsOfferedForRetry) {
    // In order: an extension that needs an explicit type, an unknown type, a group without an id,
    // a repeated id, an overlong address and markup that breaks off.
    const std::string broken[] = {"<asset id='a' src='a.pex'/>",
                                  "<asset id='a' src='a.txt' type='MOVIE'/>",
                                  "<group/>",
                                  group("a", 1) + group("a", 1),
                                  "<asset id='a' src='" + std::string(250, 'a') + ".txt'/>",
                                  "<"};
    for (const std::string& entries : broken) {
        start(entries);
        ASSERT_TRUE(runtime.desktop().hasOpenAlert()) << entries;
        EXPECT_THAT(runtime.desktop().alerts.back().message, HasSubstr(queueAddress));
        EXPECT_FALSE(loader->getIsResourcesQueueLoaded());

        // Retry fetches the queue again, so the repaired text is picked up. The .pex file is
        // accepted now that its type is given.
        files[queueAddress] = "<loader><asset id='a' src='a.pex' type='text'/></loader>";
        runtime.desktop().answerAlert("Retry");
        runtime.wait(0.5);
        EXPECT_TRUE(loader->isAvailable("a"));
    }
}

TEST_F(CLoaderMngTest, FilesThatFailForGoodShareOneAlertAndCanBeRetried) {
    // A file gets three attempts in all: a2 succeeds on its third, while a0 and a1 use theirs up.
    failures = {{BASE + "a0.txt", 3}, {BASE + "a1.txt", 3}, {BASE + "a2.txt", 2}};
    start(group("a", 3));
    loader->load("a");
    EXPECT_FALSE(finishLoading());
    EXPECT_FALSE(loader->isLoaded("a"));
    EXPECT_TRUE(loader->isLoaded("2", "a"));
    EXPECT_TRUE(log.contains("a1.txt"));
    ASSERT_EQ(runtime.desktop().alerts.size(), 1);
    EXPECT_THAT(runtime.desktop().alerts[0].message, HasSubstr("a0.txt"));

    // The failure counts have reached zero by now, so the new attempts succeed.
    runtime.desktop().answerAlert("Retry");
    EXPECT_TRUE(finishLoading());
    EXPECT_TRUE(loader->isLoaded("a"));
    EXPECT_EQ(loader->getProgress(), 100);
}

TEST_F(CLoaderMngTest, QuitEndsTheGame) {
    failures[queueAddress] = 3;
    start("");
    runtime.desktop().answerAlert("Quit");
    runtime.runtime().poll();
    EXPECT_EQ(runtime.runtime().exitStatus(), EXIT_FAILURE);
}

TEST_F(CLoaderMngTest, ProgressCountsTheFilesOfCompletedEntries) {
    // The slow file keeps "big" under way while "small" completes.
    delaysMs[BASE + "big0.txt"] = 1000;
    start(group("small", 1) + group("big", 3) + group("late", 2) + group("later", 1));
    loader->load("small");
    loader->load("big");
    loader->update();
    EXPECT_TRUE(loader->isLoading());
    EXPECT_EQ(loader->getProgress(), 0);

    loader->load("late");
    loader->load("later");
    ASSERT_TRUE(runtime.waitUntil([&] { return loader->isLoaded("small"); }));
    // One finished file out of the four in "small" and "big". Entries requested after the batch
    // began do not enlarge the total.
    EXPECT_EQ(loader->getProgress(), 25);
    EXPECT_EQ(requestsTo("late0"), 1) << "one held entry joins at each completion";
    EXPECT_EQ(requestsTo("later"), 0);

    runtime.wait(0.5);
    EXPECT_TRUE(loader->isLoading());
    EXPECT_TRUE(finishLoading());
    // The total is still the first batch's 4 files while all 7 are counted as done: 7 / 4 gives
    // 175. Code that shows this value must allow for more than 100.
    EXPECT_EQ(loader->getProgress(), 175);
}

TEST_F(CLoaderMngTest, AGroupKeepsToItsConnections) {
    start("<group id='a' connections='2'><asset id='0' src='0.txt'/><group id='empty'/><asset id='1' src='1.txt'/>"
          "<asset id='2' src='2.txt'/></group>");
    loader->load("a");
    loader->update();
    // The first two assets fill both connections; the empty group between them takes none.
    EXPECT_EQ(requestsTo(".txt"), 2);
    EXPECT_TRUE(finishLoading());
    EXPECT_EQ(loader->get("2", "a")->bytes, "text");
}

TEST_F(CLoaderMngTest, BatchesWithNothingToFetchEndAtOnce) {
    start(group("empty", 0));
    // An unknown id, an empty group and a repeated empty group must each end with a single
    // update(), or the loader would stay busy with no file to wait for.
    for (const char* id : {"unknown", "empty", "empty"}) {
        loader->load(id);
        loader->update();
        EXPECT_FALSE(loader->isLoading()) << id;
    }
    EXPECT_TRUE(loader->isLoaded("empty"));
}

TEST_F(CLoaderMngTest, AnEntryLoadsAgainAfterTheWholeQueueWasComplete) {
    start(group("a", 2));
    for (const std::size_t round : {1, 2}) {
        loader->load("a");
        ASSERT_TRUE(finishLoading());
        EXPECT_EQ(requestsTo("a1.txt"), round);
        // The count starts anew with each batch, so the second round ends at 100 and not at 200.
        EXPECT_EQ(loader->getProgress(), 100);
        loader->unload("a");
        EXPECT_EQ(loader->get("1", "a"), nullptr);
    }
}

TEST_F(CLoaderMngTest, UnloadingAndRestartingDropWhatIsUnderWay) {
    start(group("a", 1) + group("b", 1));
    loader->load("a");
    loader->update();
    loader->unload("a");
    // Gives the reply to the abandoned request time to arrive; it must not mark the entry as
    // loaded.
    runtime.wait(0.5);
    EXPECT_FALSE(loader->isLoading());
    EXPECT_FALSE(loader->isLoaded("0", "a"));

    failures[BASE + "b0.txt"] = 3;
    loader->load("b");
    EXPECT_FALSE(finishLoading());
    // The picture is still on its way when the queue restarts, so its callback must never run.
    loader->getImageExternal("http://cdn.test/face.png", [](const auto&, const auto&) { FAIL(); });
    loader->loadAssetsTable(false);
    // This alert belongs to the batch dropped by the restart. Answering it must not set "b"
    // loading again.
    runtime.desktop().answerAlert("Retry");
    runtime.wait(0.5);
    EXPECT_TRUE(loader->isAvailable("b"));
    EXPECT_FALSE(loader->isLoading());
}

TEST_F(CLoaderMngTest, TheFileLoaderKeepsAFailedTagPendingUntilItIsFreed) {
    CFileLoader& tagged = CFileLoader::getInstance();
    files[BASE + "good.xml"] = "<good/>";
    failures[BASE + "bad.xml"] = 1;
    tagged.requestFile("good", BASE + "good.xml");
    tagged.requestFile("bad", BASE + "bad.xml");
    EXPECT_FALSE(tagged.isFileLoaded("good"));
    // Here loaded means not pending, so a tag that was never requested counts as loaded.
    EXPECT_TRUE(tagged.isFileLoaded("never asked for"));

    runtime.wait(0.5);
    EXPECT_EQ(tagged.getFileXML("good")->name, "good");
    // One failure is final for this loader, which makes no further attempt. The tag yields no file
    // and holds allFilesLoaded() back until freeFile() removes it.
    EXPECT_FALSE(tagged.getFile("bad"));
    EXPECT_FALSE(tagged.allFilesLoaded());
    tagged.freeFile("bad");
    EXPECT_TRUE(tagged.allFilesLoaded());
}

} // namespace
} // namespace vespry
