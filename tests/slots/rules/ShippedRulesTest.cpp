/*
 * Checks the shipped rule definitions against each other, once with Config::BROWSER off and once
 * with it on. The fixture sets the flags and then loads the rules, so each test starts with filled
 * managers. Some tests walk the raw XML through LoadedRules::shippedFile, others the parsed
 * definitions through rules<>() and findDef, and a few compare the two. ASSERT stands where a
 * later line would dereference the result or the rest would make no sense, EXPECT where the loop
 * can go on and report further entries.
 */
#include "core/config/Config.h"
#include "slots/rules/BetDefinitionMng.h"
#include "slots/rules/CoinDefinitionMng.h"
#include "slots/rules/LevelDefinitionMng.h"
#include "slots/rules/LineDefinition.h"
#include "slots/rules/MachineDefinitionMng.h"
#include "slots/rules/MachineSalesDefinitionMng.h"
#include "slots/rules/MechanicDefinition.h"
#include "slots/rules/PowerupPackDefinitionMng.h"
#include "slots/rules/PowerupPackItemDefinition.h"
#include "slots/rules/PrizeDefinitionMng.h"
#include "slots/rules/PromotionPackDefinition.h"
#include "slots/rules/ReelDefinition.h"
#include "slots/rules/ScratchCardDefinitionMng.h"
#include "slots/rules/ScratchCardSaleDefinitionMng.h"
#include "slots/rules/SettingsMng.h"
#include "support/TestRuntime.h"
#include "support/game/LoadedRules.h"
#include "texts/TextIDs.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vespry {

namespace {

using namespace testing;

/// The parameter is whether the game runs in a browser, which has more machines.
class ShippedRulesTest : public TestWithParam<bool> {
protected:
    ShippedRulesTest() {
        Config::BROWSER = GetParam();
        Config::USE_OPEN_GRAPH_NOTIFICATIONS = true;
        mRules.emplace();
    }
    // The flags are static and would otherwise carry over into the next test of the process. This
    // body runs before mRules and mRuntime are destroyed.
    ~ShippedRulesTest() override { Config::reset(); }

    // Declared before mRules, so it exists before the rules are loaded and outlives them.
    TestRuntime mRuntime;
    // Optional so that loading can wait for the constructor's body: a plain member would be built
    // before the flags are set.
    std::optional<LoadedRules> mRules;
};

INSTANTIATE_TEST_SUITE_P(DeviceAndBrowser, ShippedRulesTest, Bool());

TEST_P(ShippedRulesTest, NoSkuRepeatsAndEveryTextIdExists) {
    for (const auto& manager : mRules->managers()) {
        // One set for each manager, not for each file: a sku may not come back in a second file of
        // the same manager, but this test allows it under another one.
        std::set<std::string> skus;
        for (const std::string& file : manager->getDependencyList()) {
            for (const XmlNode& element : LoadedRules::shippedFile(file).children) {
                EXPECT_TRUE(skus.insert(element.attribute("sku")).second) << file << ": " << element.attribute("sku");
                // Every attribute is looked at, whatever its name; a value counts as a text id by
                // its TID_ prefix alone.
                for (const auto& [name, value] : element.attributes)
                    EXPECT_TRUE(!value.starts_with("TID_") || TextIDs::find(value)) << file << ": " << value;
            }
        }
    }
}

TEST_P(ShippedRulesTest, ProductSkusAreUniqueAcrossAllFiles) {
    const CRulesFacade& facade = CRulesFacade::getInstance();
    for (const char* file : {"coinsDefinitions", "machineSalesDefinitions", "powerupPackDefinitions",
                             "powerupPackItemDefinitions", "scratchCardSaleDefinitions", "packDefinitions"}) {
        // An empty file would let the loop below pass without checking anything.
        EXPECT_GT(facade.getByFile(file)->getDefsCount(), 0) << file;
        for (const auto& product : facade.getByFile(file)->getDefs())
            EXPECT_EQ(facade.getByDefinitionAll(product->getSku()).size(), 1U) << product->getSku();
    }
}

TEST_P(ShippedRulesTest, EveryNamedSkuExists) {
    // Gathered from both files themselves and not from the loaded manager, so a sku in either one
    // counts as existing.
    std::set<std::string> machines;
    for (const char* file : {"machineDefinitions", "machineDefinitions_betable"}) {
        for (const XmlNode& element : LoadedRules::shippedFile(file).children)
            machines.insert(element.attribute("sku"));
    }
    for (const auto& sale : rules<MachineSalesDefinitionMng>().getDefs())
        EXPECT_TRUE(machines.contains(sale->getMachineSku())) << sale->getSku();
    for (const auto& item : rules<PowerupPackItemDefinitionMng>().getDefs()) {
        for (const auto& [sku, count] : item->getPowerups())
            EXPECT_NE(findDef<PowerupDefinition>(sku), nullptr) << item->getSku() << ": " << sku;
    }
    // An empty sku is allowed, since a level that raises no maximum bet has no reward bet to name.
    // Any other sku must resolve to a bet.
    for (const auto& level : rules<LevelDefinitionMng>().getDefs()) {
        for (const std::string& bet : {level->getDefaultBetSku(), level->getMaxBetSku(), level->getRewardMaxBetSku()})
            EXPECT_TRUE(bet.empty() || findDef<BetDefinition>(bet)) << level->getSku() << ": " << bet;
    }

    ASSERT_NE(rules<SettingsMng>().get(), nullptr);
    const XmlNode settingsFile = LoadedRules::shippedFile("settingsDefinitions");
    const DefinitionElement settings(*settingsFile.child("Definition"));
    for (const char* key : {"startMachineSku", "tutorialMachine"}) {
        for (const std::string& sku : settings.items(key))
            EXPECT_TRUE(machines.contains(sku)) << key << ": " << sku;
    }
    std::vector<std::string> powerups = settings.items("tutorialPowerup");
    // Each entry pairs a sku with more after a colon, and only the part before it is a sku:
    // "powerup_01:3" gives "powerup_01". Without a colon, find returns npos and the whole entry is
    // taken.
    for (const std::string& pair : settings.items("initialPowerups"))
        powerups.push_back(pair.substr(0, pair.find(':')));
    for (const std::string& sku : powerups)
        EXPECT_NE(findDef<PowerupDefinition>(sku), nullptr) << sku;
}

TEST_P(ShippedRulesTest, EveryMachineCanBePlayedAndEveryLockedOneBought) {
    const auto machines = rules<MachineDefinitionMng>().getDefs();
    // The count is exact, so adding or removing a machine means changing it here, for the browser
    // and the device separately.
    EXPECT_EQ(machines.size(), GetParam() ? 11U : 9U);
    // A betable machine does not count as open at the start, even at level 0.
    const auto openAtStart = [](const auto& machine) { return !machine->isBetable() && machine->getLevel() == 0; };
    EXPECT_EQ(std::ranges::count_if(machines, openAtStart), 2);
    // Holds only levels above 0: the check below short-circuits at level 0, which several machines
    // may share.
    std::set<int> levels;
    for (const auto& machine : machines) {
        SCOPED_TRACE(machine->getSku());
        const auto mechanic = findDef<MechanicDefinition>(machine->getMechanicSku());
        ASSERT_NE(mechanic, nullptr);
        // A machine offers at least one line and no more than its mechanic defines. std::ssize
        // keeps the comparison between signed numbers.
        EXPECT_THAT(machine->getAvailableLines(), AllOf(Gt(0), Le(std::ssize(mechanic->getLines()))));
        // Of two machines on one level, only one would be announced.
        EXPECT_TRUE(machine->getLevel() == 0 || levels.insert(machine->getLevel()).second);
        // Betable machines are checked only up to here; the minigame and the sale concern the
        // others.
        if (machine->isBetable())
            continue;
        EXPECT_THAT(machine->getMinigameType(), AnyOf("narrative", "parallax", "horizontal_parallax", "whacamole"));
        const auto sale = rules<MachineSalesDefinitionMng>().getDefByMachineSku(machine->getSku());
        // Holds in both directions: a machine above level 0 without a sale fails, and so does a
        // sale for a machine that is open from level 0.
        EXPECT_EQ(sale != nullptr, machine->getLevel() > 0);
    }
}

TEST_P(ShippedRulesTest, MechanicsHaveTheirReelsLinesAndPrizes) {
    for (const auto& mechanic : rules<MechanicDefinitionMng>().getDefs()) {
        SCOPED_TRACE(mechanic->getSku());
        EXPECT_EQ(mechanic->getReels().size(), 5U);
        // Symbols are numbered from 0, so the highest valid one is getNumSymbols() - 1.
        EXPECT_LT(mechanic->getSkullSymbol(), mechanic->getNumSymbols());
        for (const std::string& sku : mechanic->getReels()) {
            const auto reel = findDef<ReelDefinition>(sku);
            ASSERT_NE(reel, nullptr) << sku;
            // Symbols are compared by number: a reel's normal sequence stays below the scatter
            // symbol, and its betable sequence below the bonus symbol, so neither symbol may stand
            // in the sequence concerned.
            EXPECT_THAT(reel->getSequence(), AllOf(SizeIs(Ge(12)), Each(Lt(mechanic->getScatterSymbol()))));
            EXPECT_THAT(reel->getDrawSequenceBetable(), AllOf(SizeIs(Ge(7)), Each(Lt(mechanic->getBonusSymbol()))));
        }
        for (const std::string& sku : mechanic->getLines()) {
            const auto line = findDef<LineDefinition>(sku);
            ASSERT_NE(line, nullptr) << sku;
            // One entry for each of the five reels required above, each of them 0, 1 or 2.
            EXPECT_THAT(line->getSequence(), AllOf(SizeIs(5), Each(AnyOf(0, 1, 2))));
            EXPECT_GT(line->getWidthInCanvas(), 0) << sku << " has no layout";
        }
        for (const std::string& sku : mechanic->getPrizes())
            EXPECT_NE(findDef<PrizeDefinition>(sku), nullptr) << sku;
        // This asks the prize manager and not the mechanic's own list checked above. ElementsAre
        // fixes both number and order: exactly three prizes for each symbol, for 5, 4 and 3
        // occurrences, the longest run first.
        for (int symbol = 0; symbol < mechanic->getNumSymbols(); ++symbol)
            EXPECT_THAT(rules<PrizeDefinitionMng>().getAllPrizesBySymbol(symbol).occurrences, ElementsAre(5, 4, 3));
    }
}

TEST_P(ShippedRulesTest, LevelsGrowAndAnnounceEachNewBet) {
    const auto levels = rules<LevelDefinitionMng>().getDefs();
    ASSERT_GE(levels.size(), 50U);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelDefinition& level = *levels[i];
        SCOPED_TRACE(level.getSku());
        // The default bet has to be among the bets up to the maximum, so a level can't start above
        // its own limit.
        const auto bets = rules<BetDefinitionMng>().getBetsUpTo(level.getMaxBetSku());
        EXPECT_THAT(bets, Contains(findDef<BetDefinition>(level.getDefaultBetSku())));
        EXPECT_GT(level.getGiftRewardCoins(), 0);
        // The first level has none below it to compare with.
        if (i == 0)
            continue;
        const LevelDefinition& below = *levels[i - 1];
        // The link to the next level must lead to the very entry that follows in the list, so the
        // comparisons below really are between neighbours.
        EXPECT_EQ(below.getNextLevelDef(), levels[i]);
        EXPECT_GT(level.getMinXP(), below.getMinXP());
        EXPECT_GT(level.getRewardCoins(), below.getRewardCoins());
        EXPECT_GT(level.getCollectBonusMaxAmount(), below.getCollectBonusMaxAmount());
        // A level names a reward bet only when its maximum differs from the one below. If that
        // goes from bet A to bet B, the reward must be B; if it stays at B, the reward must be
        // empty.
        EXPECT_EQ(level.getRewardMaxBetSku(), level.getMaxBetSku() == below.getMaxBetSku() ? "" : level.getMaxBetSku());
    }
}

TEST_P(ShippedRulesTest, PacksHoldWhatTheyPromise) {
    for (const auto& pack : rules<PowerupPackDefinitionMng>().getDefs()) {
        EXPECT_THAT(pack->getSequence(), Not(IsEmpty()));
        for (const std::string& number : pack->getSequence()) {
            // A variant's sku is the pack's sku, an underscore and the number from its sequence:
            // "powerup_pack_02" and "1" make "powerup_pack_02_1".
            const auto variant = findDef<PowerupPackItemDefinition>(pack->getSku() + "_" + number);
            ASSERT_NE(variant, nullptr) << pack->getSku();
            int total = 0;
            // A sku that is no known power-up adds 0, so the total falls short of the promised
            // amount and the check below fails. For powerup_pack_02_1 the sum is 3 + 2 + 1 + 1 + 1
            // + 1 + 1 = 10.
            for (const auto& [sku, count] : variant->getPowerups())
                total += findDef<PowerupDefinition>(sku) ? count : 0;
            EXPECT_EQ(total, pack->getAmount()) << variant->getSku();
        }
    }
    for (const auto& promotion : rules<PromotionPackDefMng>().getDefs()) {
        // A promotion may hold definitions of different kinds, so each sku is looked up across all
        // of them and must have exactly one match.
        for (const auto& [sku, count] : promotion->getItems())
            EXPECT_EQ(CRulesFacade::getInstance().getByDefinitionAll(sku).size(), 1U) << sku;
    }
}

TEST_P(ShippedRulesTest, EveryScratchCardCanBeDealt) {
    for (const XmlNode& node : LoadedRules::shippedFile("scratchCardDefinitions").children) {
        const auto card = findDef<ScratchCardDefinition>(node.attribute("sku"));
        // The card's lists are measured against what the file names: a token or power-up missing
        // from the parsed card would make its list shorter than the file's.
        EXPECT_EQ(card->getValidTokens().size(), DefinitionElement(node).items("token").size());
        EXPECT_EQ(card->getValidRewardPowerups().size(), DefinitionElement(node).items("rewardPowerups").size());
        EXPECT_GE(card->getValidTokens().size(), 4U);
        EXPECT_THAT(card->getRewardSequence(), Not(IsEmpty()));
        // The reward sequence may name only tokens that the card itself holds, not just any token
        // that exists.
        for (const std::string& sku : card->getRewardSequence())
            EXPECT_THAT(card->getValidTokens(), Contains(findDef<ScratchCardTokenDefinition>(sku))) << sku;
    }
}

} // namespace

} // namespace vespry
