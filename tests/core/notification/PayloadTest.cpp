/*
 * Exercises notification payloads and the factory that lends them out. Payloads come as a bare
 * reference, which a test gives back with freeObject(), or as a pooled handle. The tests follow
 * the growth of the pool, the emptying of a returned payload, typed access to its values, cloning,
 * and the map that a feed post is turned into.
 */
#include "core/config/VelumarConfiguration.h"
#include "core/notification/CFeedNotificationData.h"
#include "core/notification/CIngameNotificationData.h"
#include "core/notification/CNotificationDataFactory.h"
#include "core/notification/CTrackingNotificationData.h"
#include "core/utils/PKDebug.h"
#include "support/TestRuntime.h"

#include <cmath>
#include <gmock/gmock.h>
#include <list>
#include <set>

namespace vespry {
namespace {

struct PayloadTest : testing::Test {
    TestRuntime runtime;
    CNotificationDataFactory& pool = CNotificationDataFactory::getInstance();
};

TEST_F(PayloadTest, ThePoolDoublesUpToEightAndThenGrowsBySix) {
    std::list<Pooled<CNotificationData>> inUse;
    std::set<std::size_t> sizes;
    while (inUse.size() < 21) {
        // The handles are kept, so no payload is free for reuse and the pool has to grow.
        inUse.push_back(pooled());
        sizes.insert(pool.poolSize(typeid(CNotificationData)));
    }
    // Doubling gives 1, 2, 4 and 8, steps of six give 14, 20 and 26. The 21st payload is the first
    // that 20 places can't hold, hence the limit of the loop.
    EXPECT_THAT(sizes, testing::ElementsAre(1, 2, 4, 8, 14, 20, 26));
    // Sizes are counted by exact type, so lending base payloads creates none of a derived type.
    EXPECT_EQ(pool.poolSize(typeid(CFeedNotificationData)), 0u);
}

TEST_F(PayloadTest, AFreedPayloadComesBackFirstWithOnlyItsDefaults) {
    auto& first = pool.getTypedObject<CIngameNotificationData>();
    // A copy, taken before the fields change; a reference would follow the edits and the later
    // emptying.
    const ValueMap defaults = first.values;
    const auto second = pooled<CIngameNotificationData>();
    first.name = "old";
    first.title = "old";
    first.layout = "old";
    first.buttonCustomParams()["old"] = 1;
    pool.freeObject(first);
    EXPECT_TRUE(first.values.empty());

    const auto again = pooled<CIngameNotificationData>();
    EXPECT_EQ(again.get(), &first);
    EXPECT_EQ(again->values, defaults);
    EXPECT_EQ(defaults, (ValueMap{{"layout", "auto_size"},
                                  {"openEffect", 1},
                                  {"closeEffect", 1},
                                  {"closeButtonActive", false},
                                  {"delay", 0}}));
    EXPECT_FALSE(again->name);
    EXPECT_TRUE(again->buttonCustomParams().empty());
}

TEST_F(PayloadTest, LeavesAForeignPayloadAlone) {
    // Puts a pool for this very type in place before the foreign object is offered to it.
    const auto own = pooled();
    CNotificationData foreign;
    foreign.set("kept", true);
    pool.freeObject(foreign);
    EXPECT_TRUE(foreign.has("kept"));
}

TEST_F(PayloadTest, TracesItsOccupationInOfflineDebugRuns) {
    std::string line;
    PKDebug::lineWritten().connect(runtime.lifetime(), [&](auto, std::string_view text) { line = text; });
    VelumarConfiguration::mOnlineGameplayMode = false;
    const auto kept = pooled();
    pool.freeObject(pool.getObject());
    // The mode is static, so it's put back here; otherwise it would carry over into the tests that
    // follow.
    VelumarConfiguration::reset();
    EXPECT_EQ(line, "[freeObject] used 1/2 [1][0]");
}

TEST_F(PayloadTest, KeepsTypedValuesAndReadsAbsentOnesAsEmpty) {
    const auto data = pooled<CIngameNotificationData>();
    // NaN is unequal even to itself, so an absent number has to be tested with isnan() and not
    // with ==.
    EXPECT_TRUE(std::isnan(data->timeout()));
    EXPECT_EQ(data->title.optional(), std::nullopt);
    EXPECT_FALSE(data->buttonCallback());

    int calls = 0;
    data->buttonCallback = [&] { ++calls; };
    // Larger than a signed 32-bit integer can hold, so the value must not be squeezed through one.
    data->buttonFontColor = 0xFFEEDDCC;
    data->set("path", std::vector<Point>{{1, 2}, {3, 4}});
    // The field and the key "buttonCB" reach the same entry: what is stored through one can be
    // called through the other.
    data->get<std::function<void()>>("buttonCB")();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data->buttonFontColor(), 0xFFEEDDCC);
    EXPECT_EQ(data->get<std::vector<Point>>("path").at(1), (Point{3, 4}));
}

TEST_F(PayloadTest, ACloneHoldsExactlyItsSource) {
    const auto source = pooled<CTrackingNotificationData>();
    source->name = "spin";
    source->params()["bet"] = 5;
    const auto copy = pooled<CTrackingNotificationData>();
    // Must be gone after clone(), which replaces what the target held and doesn't merge into it.
    // The trace below therefore has no label.
    copy->label = "stale";
    copy->clone(*source);
    EXPECT_EQ(copy->getTraceString(), "CNotificationData of type CTrackingNotificationData:\n"
                                      "\tname = spin\n\tdescription = null\n"
                                      "\tvalues[gameCurrencyDelta] = 0\n\tvalues[paidCurrencyDelta] = 0\n"
                                      "\tvalues[params] = {\"bet\":5}\n");
}

TEST_F(PayloadTest, AFeedPostFillsPlaceholdersAndCarriesItsId) {
    const auto feed = pooled<CFeedNotificationData>();
    feed->title = "%amount% and %amount%";
    feed->linkURL = "https://game.example/?a=1";
    feed->replaceTexts({{"amount", 50}});
    ValueMap post = feed->createPublishData();
    // One replacement fills just the first occurrence of a placeholder; the second stays as it
    // was.
    EXPECT_EQ(post["title"], "50 and %amount%");
    EXPECT_EQ(post["urlLink"], "https://game.example/?a=1");
    EXPECT_FALSE(post.contains("to"));

    feed->feedID = "77";
    feed->receiverPlatformID = "friend";
    feed->sourceURL = "https://game.example/source";
    post = feed->createPublishData();
    // The link already has a query, so the id is joined on with "&". Without a feedID, as above,
    // the link stays unchanged.
    EXPECT_EQ(post["urlLink"], "https://game.example/?a=1&fid=77");
    EXPECT_EQ(post["to"], "friend");
    EXPECT_EQ(post["swfUrl"], "https://game.example/source") << "the hosting page reads it under this key";
}

} // namespace
} // namespace vespry
