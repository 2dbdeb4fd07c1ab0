/*
 * Fills one GameRules from the XML tables and the tutorial's spins, and throws at the first
 * definition that does not hold together. The constructor does all the reading; readRules then
 * moves the result out with take. Each step adds to mRules, and later steps look up skus in what
 * is already there, often through known, so the order of the calls is part of the logic: levels
 * need bets, products need machines and pack contents, the tutorial needs the settings.
 */
#include "server/rules/RulesReader.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/ServerError.h"
#include "server/rules/MachineReader.h"
#include "server/rules/RulesFile.h"

#include <algorithm>
#include <fmt/format.h>

namespace vespry::server {
namespace {

/// Fills the tables in an order in which each refers only to those before it. Fallbacks are the client's.
class RulesReader {
public:
    explicit RulesReader(const std::filesystem::path& gameDataDir) : mFolder(gameDataDir / "rules") {
        const RulesFile settings = file("settingsDefinitions");
        if (!settings.contains("1"))
            throw ServerError("settingsDefinitions.xml has no definition \"1\"");
        // Machines and powerups come before readSettings, which checks the tutorial's machine and
        // powerup against them. readTutorial needs that machine's line count and the bets.
        mRules.machines = readMachines(mFolder, settings.get("1"));
        readLevels();
        readPowerups();
        readSettings(settings.get("1"));
        readProducts();
        readScratchCards();
        readSocial();
        readTutorial(gameDataDir / "tutorial/tutorial_spins_new.xml");
    }

    // Leaves mRules moved from, so it can be called only once per reader.
    GameRules take() { return std::move(mRules); }

private:
    RulesFile file(std::string_view name) const { return readRulesFile(mFolder, name); }

    void readLevels() {
        constexpr double DEFAULT_COLLECT_AMOUNT = 240;
        for (const auto& [sku, entry] : file("betDefinitions")) {
            // Skus that contain "betable" are left out, so a level's "maxBet" cannot refer to one.
            if (sku.find("betable") == std::string::npos)
                mRules.bets.set(sku, entry.whole("value"));
        }
        auto& levels = mRules.levels;
        for (const auto& [sku, entry] : file("levelDefinitions")) {
            // The file gives "maxBet" as a sku; the level keeps the value behind it.
            const Level level{.sku = sku,
                              .number = entry.whole("level"),
                              .minXp = toInt64(entry.number("minWinnings", 0)),
                              .maxBet = entry.refer(mRules.bets, entry.text("maxBet")),
                              .rewardCoins = entry.whole("rewardLevelCoins", 0),
                              .rewardPowerups = entry.whole("rewardLevelPowerUp", 0),
                              .collectAmount = entry.whole("collectBonusMaxAmount", DEFAULT_COLLECT_AMOUNT),
                              .collectFriendAmount = entry.whole("collectFriendAmount", 0),
                              .giftCoins = entry.whole("giftRewardCoins", 0),
                              .giftXp = entry.whole("giftRewardExp", 0)};
            // Levels must be numbered 1, 2, 3 without gaps, so level n sits at index n - 1, and
            // each must need more xp than the one before. With two levels read, only number 3 is
            // accepted next.
            entry.expect(level.number == std::ssize(levels) + 1 &&
                             (levels.empty() || level.minXp > levels.back().minXp),
                         "does not follow the level before it");
            levels.push_back(level);
        }
        if (levels.empty())
            throw ServerError("levelDefinitions.xml has no level");
    }

    void readPowerups() {
        const OrderedMap<Powerup::Effect> effects{{"multiply", Powerup::MULTIPLY}, {"refund", Powerup::REFUND},
                                                  {"incremult", Powerup::STREAK},  {"turbo", Powerup::TURBO},
                                                  {"quake", Powerup::QUAKE},       {"anchor", Powerup::ANCHOR},
                                                  {"twister", Powerup::TWISTER}};
        for (const auto& [sku, entry] : file("powerupDefinitions")) {
            Powerup powerup{.effect = effects.get(entry.text("effect")),
                            .effectName = entry.text("effect"),
                            .spins = entry.whole("cooldown", 0)};
            // The params "factor:2,tries:0" set factor to 2 and tries to 1, since a given number
            // of tries is raised to at least one. Names other than these three are passed over.
            for (const auto& [name, value] : entry.pairs("params")) {
                if (name == "factor")
                    powerup.factor = value;
                else if (name == "freespins")
                    powerup.extraSpins = toInt(value);
                else if (name == "tries")
                    powerup.tries = std::max(toInt(value), 1);
            }
            mRules.powerups.set(sku, powerup);
        }
        for (const auto& [sku, entry] : file("powerupPackItemDefinitions")) {
            // The entry is created even when no count is above 0, so that a pack in readProducts
            // can still refer to it.
            PowerupStock& contents = mRules.packContents[sku];
            for (const auto& [key, count] : entry.attributes()) {
                // Every attribute but "sku" is read as a powerup's sku with a count. A count of 0
                // is skipped before the sku is checked, so it may name an unknown powerup.
                if (key != "sku" && entry.whole(key) > 0)
                    contents[known(entry, mRules.powerups, key)] = entry.whole(key);
            }
        }
    }

    void readSettings(const RulesEntry& entry) {
        constexpr double DEFAULT_FRIEND_LIMIT = 25;
        // This replaces the whole settings object, so initialPowerups are added afterwards. The
        // two timers are taken in the unit of HOUR and DAY without conversion, unlike
        // "cooldownMinutes" in readProducts.
        mRules.settings = {.initialCoins = entry.whole("initialCoins"),
                           .tutorialMachine = known(entry, mRules.machines, entry.text("tutorialMachine")),
                           .tutorialPowerup = known(entry, mRules.powerups, entry.text("tutorialPowerup")),
                           .bigWin = entry.whole("bigWinArea", 0),
                           .collectBonusPeriod = entry.whole("collectBonusTimer", 4 * HOUR),
                           .freeCardPeriod = entry.whole("scratchcardTimer", DAY),
                           .likeBonus = entry.whole("likeBonus", 0),
                           .friendCollectLimit = entry.whole("friendCollectLimit", DEFAULT_FRIEND_LIMIT),
                           .coinsPerSuiteCash = entry.whole("suiteCashToCoins", 0)};
        for (const auto& [sku, count] : entry.pairs("initialPowerups"))
            mRules.settings.initialPowerups[known(entry, mRules.powerups, sku)] = toInt(count);
    }

    // All five files share one table of products. The bundles come last because their items must
    // already be in it.
    void readProducts() {
        auto& products = mRules.products;
        // 1000 coins with 200 free ones are stored as 1200.
        for (const auto& [sku, entry] : file("coinsDefinitions"))
            products[sku].coins = toInt64(entry.number("coins") + entry.number("free_coins", 0));
        for (const auto& [sku, entry] : file("machineSalesDefinitions")) {
            products[sku] = {.coins = toInt64(entry.number("coins", 0)),
                             .machine = known(entry, mRules.machines, entry.text("machine_sku"))};
        }
        // A sale without a "dollars" attribute counts as free, and one without an "amount" holds a
        // single card.
        for (const auto& [sku, entry] : file("scratchCardSaleDefinitions"))
            products[sku] = {.isFree = entry.number("dollars", 0) == 0, .cards = entry.whole("amount", 1)};
        for (const auto& [sku, entry] : file("powerupPackDefinitions")) {
            Product& pack = products[sku];
            pack.isFree = entry.number("dollars", 0) == 0;
            pack.cooldown = entry.whole("cooldownMinutes", 0) * MINUTE;
            // Pack "p" with the sequence "1,2" gets the variants "p_1" and "p_2", each of which
            // readPowerups must have stored.
            for (const std::string& number : entry.list("sequence"))
                pack.variants.push_back(known(entry, mRules.packContents, sku + "_" + number));
        }
        for (const auto& [sku, entry] : file("packDefinitions")) {
            Product pack;
            // The items "a:2,b:1" become a, a, b. An item may be an earlier bundle, but the pack
            // itself enters the table only after this loop.
            for (const auto& [item, count] : entry.pairs("items"))
                pack.bundle.insert(pack.bundle.end(), toInt(count), known(entry, products, item));
            products.set(sku, pack);
        }
    }

    void readScratchCards() {
        const RulesFile tokens = file("scratchCardTokenDefinitions");
        const RulesFile cards = file("scratchCardDefinitions");
        const auto read = [&](std::string_view sku) {
            const RulesEntry& entry = cards.get(sku);
            ScratchCard card;
            for (const std::string& powerup : entry.list("rewardPowerups"))
                card.powerups.push_back(known(entry, mRules.powerups, powerup));
            // The order of "rewardSequence" is kept, and a token may occur more than once.
            for (const std::string& tokenSku : entry.list("rewardSequence")) {
                const RulesEntry& token = entry.refer(tokens, tokenSku);
                card.sequence.push_back({.coins = token.number("rewardCoinsBase", 0),
                                         .inflates = token.text("inflateQuestionMark", "y") == "y",
                                         .powerups = token.whole("rewardPowerupsAmount", 0),
                                         .cards = token.whole("rewardScratchcardAmount", 0)});
            }
            if (card.sequence.empty() || card.powerups.empty())
                throw ServerError(fmt::format("scratchCardDefinitions.xml: \"{}\" has no rewards", sku));
            return card;
        };
        mRules.freeCard = read("scratchCard_Free");
        mRules.paidCard = read("scratchCard_Paid");
    }

    void readSocial() {
        const OrderedMap<Gift::Reward> rewards{
            {"coins", Gift::COINS}, {"exp", Gift::EXPERIENCE}, {"mistery", Gift::MYSTERY}};
        for (const auto& [sku, entry] : file("giftDefinitions")) {
            const Gift gift{rewards.get(entry.text("reward")), entry.whole("amount", 0),
                            entry.numbers("mysteryFactors")};
            // creditGift draws one of these factors for a mystery gift, so the list must not be
            // empty.
            entry.expect(gift.reward != Gift::MYSTERY || !gift.mysteryFactors.empty(), "has no \"mysteryFactors\"");
            mRules.gifts.set(sku, gift);
        }
        for (const auto& [sku, entry] : file("newsFeedDefinitions"))
            mRules.feeds.set(sku, entry.text("assetFile", ""));
    }

    void readTutorial(const std::filesystem::path& path) {
        const Machine& machine = mRules.machines.get(mRules.settings.tutorialMachine);
        for (const XmlNode& node : readXmlFile(path).children) {
            // Text that is not JSON becomes an empty Value here, without an error of its own.
            const Value record = Json::parse(node.text).value_or(Value());
            TutorialSpin spin{.lines = record["lines"].toInt(),
                              .bet = mRules.bets.get(record["bet"].toText()),
                              .firesPowerup = record["firePowerup"].truthy(),
                              .bonusPrize = record["isbonus"].truthy() ? record["bonusprize"].toInt() : 0};
            // The lines must lie between 1 and the tutorial machine's line count. The message
            // numbers the spins from 1, which is the count of those already stored plus one.
            if (!readRows(record, spin.symbols) || spin.bet == 0 || spin.lines < 1 ||
                spin.lines > machine.lineCount()) {
                throw ServerError(fmt::format("{}: spin {} needs three rows of five symbols, \"lines\" and \"bet\"",
                                              path.string(), mRules.tutorial.size() + 1));
            }
            for (const Value& prize : record["prizes"].list())
                spin.prizes.set(prize["betline"].toText(), prize["prize"].toInt());
            mRules.tutorial.push_back(std::move(spin));
        }
    }

    // Row 0 is read from "frow0" and so on, each with one symbol per reel in the range 0 to
    // SYMBOLS - 1. On false, symbols may be partly filled, so the caller must discard it.
    static bool readRows(const Value& record, Grid& symbols) {
        for (int row = 0; row < ROWS; ++row) {
            const auto items = split(record[fmt::format("frow{}", row)].toText(), ",");
            if (items.size() != REELS)
                return false;
            std::ranges::transform(items, symbols[row].begin(),
                                   [](const std::string& item) { return toInt(parseNumber(item)); });
            if (std::ranges::min(symbols[row]) < 0 || std::ranges::max(symbols[row]) >= SYMBOLS)
                return false;
        }
        return true;
    }

    /// The sku, once it is certain that the table has it.
    template <class T>
    static std::string known(const RulesEntry& entry, const OrderedMap<T>& table, const std::string& sku) {
        // refer throws on an unknown sku; its result is dropped because the callers keep skus, not
        // references into a table.
        entry.refer(table, sku);
        return sku;
    }

    std::filesystem::path mFolder;
    GameRules mRules;
};

} // namespace

GameRules readRules(const std::filesystem::path& gameDataDir) {
    return RulesReader(gameDataDir).take();
}

} // namespace vespry::server
