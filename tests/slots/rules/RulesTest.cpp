/*
 * Checks the rules managers by loading rule tables, often with some replaced by short XML written
 * in the test, and comparing what the lookups return. Most tests call load(), then reach managers
 * through rules<>() and single definitions through findDef<>(). Settings that influence reading,
 * such as the platform or the friends flag, are set before load(). Two tests do without it: one
 * feeds a broken file straight to the resource loader, the other drives CBuilder by hand to
 * control which files arrive first.
 */
#include "core/builder/CBuilder.h"
#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/config/VelumarConfiguration.h"
#include "core/net/platform/Platform.h"
#include "core/resources/CResourceMng.h"
#include "platform/time/CalendarDate.h"
#include "slots/rules/BetDefinitionMng.h"
#include "slots/rules/CoinDefinitionMng.h"
#include "slots/rules/FeatureDefinition.h"
#include "slots/rules/GiftDefinitionMng.h"
#include "slots/rules/LevelDefinitionMng.h"
#include "slots/rules/LineDefinition.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/MachineSalesDefinitionMng.h"
#include "slots/rules/PowerupPackDefinitionMng.h"
#include "slots/rules/PrizeDefinitionMng.h"
#include "slots/rules/PromotionPackDefinition.h"
#include "slots/rules/RulesManagers.h"
#include "slots/rules/ScratchCardDefinitionMng.h"
#include "slots/rules/TutorialStepDefinitionMng.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"
#include "support/game/LoadedRules.h"
#include "support/game/ResourceFolder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace vespry {

namespace {

using namespace testing;

class RulesTest : public Test {
protected:
    // The settings changed by tests are static and would leak into the next test, so they are
    // reset here. This body runs before the members are destroyed, so the rules and the runtime
    // still exist at that point.
    ~RulesTest() override {
        Config::reset();
        VelumarConfiguration::reset();
    }

    // Building the rules here and not in a constructor lets a test change static settings first.
    // The replacements map a rules file's name to the Definition elements it should hold; other
    // files keep their shipped content. A second call destroys the earlier rules before it builds
    // new ones.
    void load(const LoadedRules::Replacements& replacements = {}) { mRules.emplace(replacements); }

    static double at(const CalendarDate& date) { return static_cast<double>(date.toWallMs()); }

    // Declared before the rules so that it is created first and destroyed last.
    TestRuntime mRuntime;
    std::optional<LoadedRules> mRules;
};

TEST_F(RulesTest, AYearlyWindowMaySpanTheNewYearAndClosesAsItsLastDayBegins) {
    Config::BROWSER = true;
    load();
    // Machine 009 opens as 19 December begins and is still open at 00:00 on 7 January, but closed
    // one minute later, so the last day itself is not playable. Machine 008 is open on 1 November
    // of both years, which shows that the window returns yearly.
    const struct {
        const char* sku;
        CalendarDate date;
        bool open;
    } cases[] = {
        {"009", {2024, 12, 18, 23, 59}, false},
        {"009", {2024, 12, 19}, true},
        {"009", {2025, 1, 3}, true},
        {"009", {2025, 1, 7}, true},
        {"009", {2025, 1, 7, 0, 1}, false},
        {"008", {2024, 10, 30, 12}, false},
        {"008", {2024, 11, 1}, true},
        {"008", {2024, 11, 8}, false},
        {"008", {2025, 11, 1}, true},
        {"000", {2024, 6, 1}, true},
    };
    for (const auto& [sku, date, open] : cases)
        EXPECT_EQ(findDef<MachineDefinition>(sku)->isMachineUnlockedByDate(at(date)), open)
            << sku << " " << date.toShortText("de");

    const auto winter = findDef<MachineDefinition>("009");
    // From noon to midnight is 12 hours, or 43,200,000 ms. At the opening moment the countdown is
    // 0, but one day later it already runs to next year's opening, 364 days ahead, although the
    // window is still open. A positive countdown therefore does not mean that the machine is
    // closed.
    EXPECT_EQ(winter->getUnlockDateCountdown(at({2024, 12, 18, 12})), 12 * 3600 * 1000);
    EXPECT_EQ(winter->getUnlockDateCountdown(at({2024, 12, 19})), 0);
    EXPECT_EQ(winter->getUnlockDateCountdown(at({2024, 12, 20})), at({2025, 12, 19}) - at({2024, 12, 20}));
}

TEST_F(RulesTest, MachinesAreFilteredByPlatformAndPickedByLevel) {
    // The BMW value "M" or no value keeps a machine here, while "W" and the unknown "X" drop it.
    // Machine 010 has no order and sorts to the front.
    load({{"machineDefinitions", R"(<Definition sku="002" order="1" BMW="M"/><Definition sku="000" order="3"/>
            <Definition sku="web" BMW="W"/><Definition sku="odd" BMW="X"/><Definition sku="001" order="2" level="1" unlockLevel="10"/>)"},
          {"machineDefinitions_betable", R"(<Definition sku="010" unlockLevel="10" service="betable"/>)"}});
    const auto& machines = rules<MachineDefinitionMng>();
    EXPECT_EQ(skusOf(machines.getDefsSortByOrder()), "010 002 001 000");
    // At level 9 both 001 and 010 are still locked, so 002 comes first in order. At level 10, 010
    // precedes 001. The list in the last argument names services to pass over: without "betable"
    // the choice falls to 001, and without "slots" only 010 is left, which level 0 does not reach,
    // so the result is null.
    EXPECT_EQ(machines.getDefByLevel(9)->getSku(), "002");
    EXPECT_EQ(machines.getDefByLevel(10)->getSku(), "010");
    EXPECT_EQ(machines.getDefByLevel(10, false, {"betable"})->getSku(), "001");
    EXPECT_EQ(machines.getDefByLevel(0, false, {"slots"}), nullptr);
}

TEST_F(RulesTest, WithoutFriendsNoMachineAsksForNeighbours) {
    Config::FLAG_USE_FRIENDS = false;
    load({{"machineDefinitions", R"(<Definition sku="a" unlockCondition="neighbours" neighbours="3" unlockLevel="5"/>
            <Definition sku="b" unlockCondition="level,neighbours" neighbours="3" unlockLevel="5"/>)"}});
    // Machine a asked for neighbours alone, so its condition turns into level 0 and its
    // unlockLevel of 5 is not used. Machine b already named a level as well and keeps 5.
    for (const auto& [sku, level] : {std::pair("a", 0), std::pair("b", 5)}) {
        const auto machine = findDef<MachineDefinition>(sku);
        EXPECT_THAT(machine->getUnlockConditions(), ElementsAre("level"));
        EXPECT_EQ(machine->getNeighbours(), 0);
        EXPECT_EQ(machine->getLevel(), level);
    }
}

TEST_F(RulesTest, ExperienceFallsInOneLevelAndNonsenseInTheLowest) {
    load();
    const auto& levels = rules<LevelDefinitionMng>();
    const int top = levels.getDefsCount();
    // A threshold belongs to the level it opens: 1159 is still level 1 and 1160 is level 2.
    // Negative and not-a-number input falls to level 1, and input beyond the table gives the top
    // level.
    const std::pair<double, int> cases[] = {{0, 1},     {1159, 1},   {1160, 2}, {77159, 2},
                                            {77160, 3}, {1e15, top}, {-1, 1},   {NOT_A_NUMBER, 1}};
    for (const auto& [xp, level] : cases)
        EXPECT_EQ(levels.getDefByXP(xp)->getNumericLevel(), level) << xp;

    // Level 2 runs from 1160 to 77160, so 39160 gives 38000 / 76000 = 0.5. Values outside are held
    // to 0 and 1, and not-a-number gives 0.
    const std::pair<double, double> progress[] = {{0, 0}, {39160, 0.5}, {90000, 1}, {NOT_A_NUMBER, 0}};
    for (const auto& [xp, share] : progress)
        EXPECT_EQ(levels.getDefByNumericLevel(2)->getProgressPercentage(xp), share) << xp;
    // The top level reports about 0 even for a huge amount, unlike level 2, which stays at 1 once
    // passed. The tolerance allows for a tiny remainder.
    EXPECT_NEAR(levels.getDefByNumericLevel(top)->getProgressPercentage(1e15), 0, 1e-9);
}

TEST_F(RulesTest, ThePartnerPortalReadsItsOwnCollectAmounts) {
    // The platform has to be set before load() for the definitions to be read its way. The friend
    // amount then comes from the attribute with the Zerl ending, while the 9 given as the bonus
    // maximum is not used and 240 is returned.
    flashVars().set("platform", Platform::ZERL);
    load({{"levelDefinitions",
           R"(<Definition sku="l" collectBonusMaxAmount="9" collectFriendAmountZerl="7" rewardLevelBet="0"/>)"}});
    const auto level = findDef<LevelDefinition>("l");
    EXPECT_EQ(level->getCollectBonusMaxAmount(), 240);
    EXPECT_EQ(level->getCollectFriendAmount(), 7);
    EXPECT_EQ(level->getRewardMaxBetSku(), "");
}

TEST_F(RulesTest, BetLaddersAreSortedAndKeptApart) {
    load({{"betDefinitions", R"(<Definition sku="high" value="200"/><Definition sku="top" value="500"/>
            <Definition sku="a_betable" value="50"/><Definition sku="low" value="10"/>)"}});
    const auto& bets = rules<BetDefinitionMng>();
    // The limit is a bet's sku and is itself included. a_betable, worth 50, would fit by value but
    // belongs to the other ladder. Only getBetsBetween mixes the two, again with both ends
    // included.
    EXPECT_EQ(skusOf(bets.getBetsUpTo("high")), "low high");
    EXPECT_EQ(skusOf(bets.getBetsUpTo("unknown")), "");
    EXPECT_EQ(skusOf(bets.getBetsBetable()), "a_betable");
    EXPECT_EQ(skusOf(bets.getBetsBetween("low", "high")), "low a_betable high");
}

TEST_F(RulesTest, PrizesAreLookedUpWithinOneService) {
    load({{"prizeDefinitions_betable",
           R"(<Definition sku="b" symbol="8" ocurrences="3" prize="2.5" type="bonus" service="betable"/>)"}});
    const auto& prizes = rules<PrizeDefinitionMng>();
    // These prizes come from the shipped table, as only the betable file is replaced. The betable
    // entry for the same symbol must not show up among them.
    EXPECT_THAT(prizes.getAllPrizesBySymbol(8).prizes, ElementsAre(1000, 250, 50));
    EXPECT_EQ(prizes.getPrizeBySymbolAndOccurrences(10, 4), 1000);
    // A combination without a prize answers 0 and does not fail.
    EXPECT_EQ(prizes.getPrizeBySymbolAndOccurrences(8, 2), 0);
    EXPECT_EQ(prizes.getPrizeByTypeAndOccurrences("bonus", 4), 2);
    EXPECT_EQ(prizes.getPrizeByTypeAndOccurrences("bonus", 3, "betable"), 2.5);
    // The same entry gives 2.5 when looked up by type but 2 by symbol, because the lookup by
    // symbol drops the fraction.
    EXPECT_EQ(prizes.getPrizeBySymbolAndOccurrences(8, 3, "betable"), 2);
    EXPECT_EQ(prizes.getPrizeBySymbolAndOccurrences(8, 3, "slots"), 0);
}

TEST_F(RulesTest, ALineTakesItsPlaceFromItsLayout) {
    const ResourceFolder folder;
    // The folder and the layout file must exist, and the assets path must point at them, before
    // load() runs.
    std::filesystem::create_directory(folder.baseUrl() + "layouts");
    // The points are x y pairs counted from 0, seven in all, so the last is number 6.
    folder.addFile(
        "line", "layouts/betline5_3.xml",
        R"(<layout><payline color="#ff0000" points="0 30  35 30  105 90  175.8 150  245 90  315 30  350 30"/></layout>)");
    VelumarConfiguration::mGameEmbeddedAssets = folder.baseUrl();
    load();

    const auto line = findDef<LineDefinition>("betline5_3");
    // Point 3 is written as 175.8 150, and its x is cut to 175, not rounded to 176.
    EXPECT_EQ(line->getPointAtXByNumPoint(3), 175);
    EXPECT_EQ(line->getPointAtYByNumPoint(3), 150);
    EXPECT_EQ(line->getPointAtXByNumPoint(6), 350);
    // The points span y 30 to 150, a height of 120. The bounds leave room for a margin around the
    // line, provided it starts above 0 and the height stays under 150.
    EXPECT_THAT(line->getPositionYInCanvas(), AllOf(Gt(0), Le(30)));
    EXPECT_THAT(line->getHeightInCanvas(), AllOf(Ge(120), Lt(150)));
    // A line without a layout file in this folder still loads and simply has no width.
    EXPECT_EQ(findDef<LineDefinition>("betline5_4")->getWidthInCanvas(), 0);
}

TEST_F(RulesTest, AFileThatIsNotWellFormedOrMissingIsReportedByNameAndCanBeRetried) {
    const LogCapture quiet;
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "not well-formed");
        const ResourceFolder folder;
        // The document breaks off inside an attribute. For the missing case the file is registered
        // first and deleted afterwards, so its name is still known when loading fails.
        folder.serve(folder.addFile("betDefinitions", "betDefinitions.xml", "<Definitions><Definition sku="));
        if (missing)
            std::filesystem::remove(folder.baseUrl() + "betDefinitions.xml");
        // Both passes share one runtime, so the alert from the first pass is still in the list
        // during the second. Only the increase is meaningful.
        const std::size_t alertsBefore = mRuntime.desktop().alerts.size();
        EXPECT_THROW(loadGroups(mRuntime, {"betDefinitions"}), std::runtime_error);
        ASSERT_EQ(mRuntime.desktop().alerts.size(), alertsBefore + 1);
        EXPECT_THAT(mRuntime.desktop().alerts.back().message, HasSubstr("betDefinitions.xml"));
        EXPECT_THAT(mRuntime.desktop().alerts.back().buttons, UnorderedElementsAre("Retry", "Quit"));

        // The sound file must be in place before Retry is answered, since the retry reads it.
        folder.addFile("betDefinitions", "betDefinitions.xml", R"(<Definitions><Definition sku="b"/></Definitions>)");
        mRuntime.desktop().answerAlert("Retry");
        // Asks for no further group, so what completes here is the load that Retry restarted.
        EXPECT_NO_THROW(loadGroups(mRuntime, {}));
        EXPECT_EQ(CResourceMng::getInstance().getXML("betDefinitions").child("Definition")->attribute("sku"), "b");
    }
}

TEST_F(RulesTest, TheShopOffersTheSmallestPackageThatCoversANeed) {
    load();
    // A package covers a need that equals its size: 160000 still fits coins_1, and one coin more
    // calls for coins_2. Even 1e9 gets a package, not null.
    const std::pair<double, const char*> cases[] = {
        {1, "coins_0"}, {160000, "coins_1"}, {160001, "coins_2"}, {1e9, "coins_5"}};
    for (const auto& [coins, sku] : cases)
        EXPECT_EQ(rules<CoinDefinitionMng>().getMinimumRequiredPackageDef(coins)->getSku(), sku);
}

TEST_F(RulesTest, AMachinesFirstOfferCounts) {
    // Both offers are for machine 001. The lookup keeps the one that stands first in the file,
    // although b is cheaper, while the sorted list runs by rising price.
    load(
        {{"machineSalesDefinitions",
          R"(<Definition sku="a" machine_sku="001" dollars="3"/><Definition sku="b" machine_sku="001" dollars="1"/>)"}});
    const auto& sales = rules<MachineSalesDefinitionMng>();
    EXPECT_EQ(sales.getDefByMachineSku("001")->getSku(), "a");
    EXPECT_EQ(sales.getDefByMachineSku("001")->getMachineDef()->getSku(), "001");
    EXPECT_EQ(skusOf(sales.getDefsSortByValue()), "b a");
}

TEST_F(RulesTest, APackDrawsEveryPositionOfItsSequence) {
    load({{"powerupPackDefinitions", R"(<Definition sku="p" sequence="1,1,1,2"/><Definition sku="empty"/>)"}});
    std::map<std::string, int> draws;
    // Repeated entries weigh the draw. One of four positions is a 2, so about 1000 of 4000 draws
    // should be p_2; if repeats were merged it would be about 2000. The standard deviation is
    // about 27, so a margin of 120 makes a chance failure very rare.
    for (int i = 0; i < 4000; ++i)
        ++draws[findDef<PowerupPackDefinition>("p")->getRandomPackItem()];
    EXPECT_THAT(draws, ElementsAre(Key("p_1"), Pair("p_2", AllOf(Gt(880), Lt(1120)))));
    // An empty sequence yields the bare prefix and no failure, so a caller can receive a sku
    // without a number.
    EXPECT_EQ(findDef<PowerupPackDefinition>("empty")->getRandomPackItem(), "empty_");
}

TEST_F(RulesTest, ListsFlagsAndPairsAreReadLeniently) {
    load({{"featureDefinitions", R"(<Definition sku="f" enabled="true" params="a:1;b:2:3;c;a:4"/>)"},
          {"giftDefinitions", R"(<Definition sku="hidden"/><Definition sku="shown" visibility="yes"/>)"},
          {"tutorial_sp_new", R"(<Definition sku="s" unlockIds="" actions="lockUI:all;;wait:1;"/>)"},
          {"scratchCardDefinitions", R"(<Definition sku="c" token="token_free_1,unknown,token_free_2"/>)"}});
    const auto feature = findDef<FeatureDefinition>("f");
    // The word "true" does not switch a feature on, whereas "yes" does make a gift visible further
    // down.
    EXPECT_FALSE(feature->getEnabled());
    // For a repeated key the last value wins, so a is 4. Anything after a second colon is dropped,
    // so b is 2, and a key without a value counts as absent.
    EXPECT_EQ(feature->getParam("a"), "4");
    EXPECT_EQ(feature->getParam("b"), "2");
    EXPECT_EQ(feature->getParam("c"), std::nullopt);
    EXPECT_FALSE(findDef<GiftDefinition>("hidden")->getVisible());
    EXPECT_TRUE(findDef<GiftDefinition>("shown")->getVisible());
    EXPECT_THAT(findDef<TutorialStepDefinition>("s")->getUnlockConditions(), IsEmpty());
    // The empty pieces left by the double and the trailing semicolon are skipped.
    EXPECT_THAT(findDef<TutorialStepDefinition>("s")->getActions(), ElementsAre("lockUI:all", "wait:1"));
    // An unknown token is left out without failing the card, and the others keep their order.
    EXPECT_EQ(skusOf(findDef<ScratchCardDefinition>("c")->getValidTokens()), "token_free_1 token_free_2");
}

TEST_F(RulesTest, AnOverrideResetsMergesOrAppendsAsEachKindSays) {
    load({{"machineDefinitions", R"(<Definition sku="m" service="betable" PSBackgroundPos="4" availableLines="9"/>)"},
          {"scratchCardDefinitions", R"(<Definition sku="c" rewardSequence="a"/>)"}});
    // An override without attributes still has an effect: the service and the background position
    // return to their defaults, while the available lines keep their 9. Which fields reset is
    // decided by each kind of definition.
    LoadedRules::change("machineDefinitions", "m", "");
    EXPECT_EQ(findDef<MachineDefinition>("m")->getService(), "slots");
    EXPECT_EQ(findDef<MachineDefinition>("m")->getPSBackgroundPos(), -1);
    EXPECT_EQ(findDef<MachineDefinition>("m")->getAvailableLines(), 9);

    LoadedRules::change("levelDefinitions", "level_2", "");
    EXPECT_EQ(findDef<LevelDefinition>("level_2")->getNameToDisplay(), "LEVEL_2_NAME_KEY_NOT_FOUND");
    LoadedRules::change("powerupPackDefinitions", "powerup_pack_01", "");
    EXPECT_THAT(findDef<PowerupPackDefinition>("powerup_pack_01")->getSequence(), IsEmpty());
    LoadedRules::change("packDefinitions", "pack_m02", "items='coins_0:2'");
    // The price is not carried over from the shipped pack: an override that leaves it out makes it
    // not-a-number, which has to be tested with IsNan because it equals nothing, itself included.
    EXPECT_THAT(findDef<PromotionPackDefinition>("pack_m02")->getItems(), ElementsAre(Pair("coins_0", 2)));
    EXPECT_THAT(findDef<PromotionPackDefinition>("pack_m02")->getPriceDollars(), IsNan());

    LoadedRules::change("powerupDefinitions", "powerup_01", "params='extra:1'");
    // Parameters are merged, so the shipped factor survives beside the new entry.
    EXPECT_EQ(findDef<PowerupDefinition>("powerup_01")->getParamValue("factor"), "2");
    LoadedRules::change("scratchCardDefinitions", "c", "rewardSequence='b'");
    // The sequence is extended, not replaced, which is why an override cannot be used to shorten
    // it.
    EXPECT_THAT(findDef<ScratchCardDefinition>("c")->getRewardSequence(), ElementsAre("a", "b"));
}

TEST_F(RulesTest, CardsWaitForTheirTokensWhicheverFileComesFirst) {
    CBuilder& builder = CBuilder::getInstance();
    const auto managers = createRulesManagers();
    // Hands over the shipped files, leaving out the token file if asked, then gives the builder
    // 200 updates in which to work. The second call delivers every file again, not just the one
    // held back.
    const auto deliverAndBuild = [&](bool withTokens) {
        for (const auto& manager : managers) {
            for (const std::string& file : manager->getDependencyList()) {
                if (withTokens || file != "scratchCardTokenDefinitions")
                    builder.setFile(file, LoadedRules::shippedFile(file));
            }
        }
        for (int frame = 0; frame < 200; ++frame)
            builder.update(16);
    };
    // Each manager is registered, initialised and queued before the builder starts. The facade and
    // the builder receive references, so the local list has to stay alive while they are used.
    for (const auto& manager : managers) {
        CRulesFacade::getInstance().registerMng(*manager);
        manager->init();
        builder.build(*manager);
    }
    builder.start();

    // The cards' own file is delivered here, yet their manager must not count as built while the
    // tokens they refer to are absent.
    deliverAndBuild(false);
    EXPECT_FALSE(rules<ScratchCardDefinitionMng>().isBuilt());
    deliverAndBuild(true);
    EXPECT_THAT(findDef<ScratchCardDefinition>("scratchCard_Free")->getValidTokens(), Not(IsEmpty()));
}

} // namespace

} // namespace vespry
