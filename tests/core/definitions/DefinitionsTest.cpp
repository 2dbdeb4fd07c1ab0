/*
 * Loads definition managers from short XML snippets and checks how they group, sort, filter, merge
 * and name their records, and how the rules facade finds the managers. Nearly every test goes
 * through load, which builds a manager called "Things" over the files "first" and "second". The
 * last test lets two such managers compete for the same name and files, then releases the
 * survivor.
 */
#include "core/config/VelumarConfiguration.h"
#include "core/definitions/CDefinitionMng.h"
#include "core/definitions/CRulesFacade.h"
#include "support/TestRuntime.h"
#include "support/game/LoadedRules.h"

#include <gmock/gmock.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vespry {

namespace {

using testing::ElementsAre;

class DefinitionsTest : public testing::Test {
protected:
    // The debug flag is static, so a test that changes it would otherwise affect the next one.
    ~DefinitionsTest() override { VelumarConfiguration::reset(); }

    static std::shared_ptr<CDefinitionMng> load(const std::string& first, const std::string& second = "",
                                                CDefinitionMng::Groups types = {}) {
        auto manager = create<CDefinitionMng>("Things", std::vector<std::string>{"first", "second"}, types);
        LoadedRules::build(*manager, {{"first", first}, {"second", second}});
        return manager;
    }

    TestRuntime mRuntime;
};

// Two records with odd values set the order. Level 1.9 is read as 1, so b ties with a and stays
// ahead of it in file order, and level "many" is read as 0, which puts d first.
TEST_F(DefinitionsTest, GroupsAreSortedByLevelAndTheFirstOfASkuWins) {
    const auto things = load(
        R"(<Definition sku="c" level="5"/><Other sku="x"/><Definition sku="b" level="1.9" groups="odd"/><Definition sku="a" level="1"/>)",
        R"(<Definition sku="c" level="0" groups="odd"/><Definition sku="d" level="many" groups="default"/>)");

    // d names the default group itself and is also put there automatically, so it is listed twice.
    // The second c is dropped altogether and does not appear under "odd" either.
    EXPECT_EQ(skusOf(things->getDefs()), "d d b a c");
    EXPECT_EQ(skusOf(things->getDefs({"none", "odd"})), "b");
    // One entry in "odd" plus five in "default", with d counted twice and b counted in both
    // groups.
    EXPECT_EQ(things->getDefsCount({"odd", "default"}), 6);
    EXPECT_EQ(things->getDefBySku("c")->getLevel(), 5);
    EXPECT_EQ(skusOf(things->getItemsByLevel(1)), "b a");
    EXPECT_EQ(things->getGroupsFromDef(*things->getDefBySku("b")), "default,odd,");

    // Removal has to take out both entries of d, not just the first.
    things->removeDef(*things->getDefBySku("d"));
    EXPECT_EQ(skusOf(things->getDefs()), "b a c");
    EXPECT_EQ(things->getDefBySku("d"), nullptr);
}

// The filter is the last argument but runs first, so the condition sees b alone.
TEST_F(DefinitionsTest, TheConditionIsNotAskedAboutWhatTheFilterRejects) {
    const auto things = load(R"(<Definition sku="a"/><Definition sku="b"/>)");
    std::string asked;
    const auto found = things->getDefsWithCondition(
        [&](const PKDef& def) {
            asked += def.getSku();
            return true;
        },
        {"default"}, [](const PKDef& def) { return def.getSku() == "b"; });
    EXPECT_EQ(skusOf(found), "b");
    EXPECT_EQ(asked, "b");
}

// The id is an index into the type groups given to load: "late" is 1, and a definition in neither
// group gets 0.
TEST_F(DefinitionsTest, TheTypeIdIsTheLastTypeGroupThatADefinitionBelongsTo) {
    const auto things = load(R"(<Definition sku="a"/><Definition sku="b" groups="late"/>)", "", {"early", "late"});
    EXPECT_EQ(things->getDefBySku("a")->getTypeId(), 0);
    EXPECT_EQ(things->getDefBySku("b")->getTypeId(), 1);
}

TEST_F(DefinitionsTest, DebugOnlyDefinitionsExistOnlyInADebugBuild) {
    const std::string file = R"(<Definition sku="a" debug="1"/><Definition sku="b" debug="0"/>)";
    // The flag is consulted while the file is loaded, so it has to be set before load.
    VelumarConfiguration::mDebug = false;
    EXPECT_EQ(skusOf(load(file)->getDefs()), "b");
    VelumarConfiguration::mDebug = true;
    EXPECT_EQ(skusOf(load(file)->getDefs()), "a b");
}

TEST_F(DefinitionsTest, ASecondReadChangesOnlyWhatItNames) {
    const auto things = load(R"(<Definition sku="a" level="2" assetId="icon" groups="x"/>)");
    LoadedRules::change("first", "a", R"(level="7")");
    const auto def = things->getDefBySku("a");
    EXPECT_EQ(def->getLevel(), 7);
    EXPECT_EQ(def->getSku(), "a");
    EXPECT_EQ(def->getAssetId(), "icon");
    // Groups are added to rather than replaced, so the second read appends the default group once
    // more.
    EXPECT_THAT(def->getGroups(), ElementsAre("x", "default", "default"));
}

TEST_F(DefinitionsTest, AMissingTextShowsAMarker) {
    const auto things = load(R"(<Definition sku="bet_0"/><Definition sku="bet_1" tidDesc="TID_X"/>)");
    // The marker starts with the sku in capitals. With no text ids at all the name reports the
    // dictionary; with only a description id it reports the missing name key, and the description
    // stays empty.
    EXPECT_EQ(things->getDefBySku("bet_0")->getNameToDisplay(), "BET_0_DICTIONARY_NOT_INITIALIZED");
    EXPECT_EQ(things->getDefBySku("bet_1")->getNameToDisplay(), "BET_1_NAME_KEY_NOT_FOUND");
    EXPECT_EQ(things->getDefBySku("bet_1")->getDescToDisplay(), "");
}

TEST_F(DefinitionsTest, TheFacadeFollowsAReload) {
    CRulesFacade& facade = CRulesFacade::getInstance();
    const auto stale = load(R"(<Definition sku="a"/>)");
    auto fresh = load(R"(<Definition sku="a" level="3"/>)");
    // The fresh manager has already taken over the name and both files, so unregistering the stale
    // one must not remove those entries.
    stale->unbuild();
    facade.unregister(*stale);

    EXPECT_EQ(stale->getDefBySku("a"), nullptr);
    EXPECT_EQ(facade.getByFile("second"), fresh.get());
    EXPECT_EQ(facade.getByDefinition("Things", "a")->getLevel(), 3);

    fresh.reset();
    // Released objects may still be parked, so they are freed before the facade is expected to
    // have forgotten the manager.
    Object::freeParked();
    EXPECT_EQ(facade.getByName("Things"), nullptr);
    EXPECT_EQ(facade.getByFile("first"), nullptr);
    // A lookup by name or file answers null for an unknown manager, but asking for one of its
    // definitions throws.
    EXPECT_THROW(facade.getByDefinition("Things", "a"), std::logic_error);
}

} // namespace

} // namespace vespry
