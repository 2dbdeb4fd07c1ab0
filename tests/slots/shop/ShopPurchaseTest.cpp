#include "ShopGame.h"

#include "core/config/Config.h"
#include "core/definitions/DefinitionMng.h"
#include "core/display/CLayerMng.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/popup/CTabbedPopup.h"
#include "core/purchases/CTransaction.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "slots/flow/PopupTabs.h"
#include "slots/notification/SlotsEffectsList.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/PowerupDefinitionMng.h"
#include "slots/rules/PowerupPackDefinitionMng.h"
#include "slots/shop/PopupShop.h"
#include "slots/shop/PopupShopTabPowerups.h"
#include "slots/shop/PowerupInventory.h"
#include "support/game/LoadedRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

// The cell's name is needed in the path, since the list behind btn_info has a btn_common_free too.
constexpr char FREE_PACK_BUTTON[] = "powerup_pack_00/btn_common_free";

// Reads the number on the screen and not the profile's: after a purchase the two differ until the
// power-up has landed in its slot.
int amountShown(const ShopGame& game, const std::string& powerup) {
    return std::stoi(game.text("inventory/" + powerup + "/amount"));
}

// One text for each feedback logged since the last clear, in the order sent.
std::vector<std::string> risingTexts(ShopGame& game) {
    std::vector<std::string> texts;
    for (const Value& feedback : game.tasks().payloads(EFFECT_GOING_UP_FEEDBACK))
        texts.push_back(feedback["text"].toText());
    return texts;
}

/// As the purchase service announces a purchase that another screen started.
void announce(ShopGame& game, const std::string& sku) {
    // The transaction bypasses the store's queue, so nothing needs to be asked for first and
    // nothing is left to settle.
    const auto transaction = create<CTransaction>();
    transaction->productSku = transaction->productID = sku;
    const auto success = pooled<CPurchaseNotificationData>();
    success->transaction = transaction;
    game.send(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, success);
}

TEST(ShopCoins, ListsThePackagesUnderAHundredDollarsWithTheBestValueOnTop) {
    ShopGame game;
    game.enterLobby();
    game.openShop();
    game.turnToTab(ShopTab::COINS);
    const auto& packages = game.get<Sprite>("coin_packages")->children();
    ASSERT_EQ(packages.size(), 5U);
    // The last child is drawn above the others, so the best value has to come last and not in the
    // order of its sku.
    EXPECT_EQ(packages.back()->name(), "coins_2");
    EXPECT_FALSE(game.isShown("coins_5"));
    EXPECT_FALSE(game.isShown("coins_0/text_value_free")) << "it has no free coins";
    EXPECT_EQ(game.text("coins_1/text_value_free"), "+16,000 FREE");
    EXPECT_EQ(game.text("coins_0/text_costs"), "$1.90");
    EXPECT_EQ(game.text("coins_2/text_costs"), "$19");
    EXPECT_EQ(game.text("coins_2/text_best_value"), "Best value");
    EXPECT_FALSE(game.isShown("coins_1/text_best_value"));

    // The prices are answered while the tab is already shown, and its texts have to change in
    // place.
    game.store().answerPrices("1,99 €");
    EXPECT_EQ(game.text("coins_4/text_costs"), "1,99 €");
}

TEST(ShopCoins, ADiscountShowsBothPricesTheCrossOutAndItsFlag) {
    ShopGame game;
    game.enterLobby();
    // The rules have to change before the popup below is built. The figures agree: 25% off 52
    // leaves 39, the price expected as new.
    LoadedRules::change("coinsDefinitions", "coins_3", R"(discount_percent="25" old_price="52")");
    LoadedRules::change("coinsDefinitions", "coins_2", R"(discount_percent="10" old_price="21.5")");
    // The HUD's shop was built with the rules as they were.
    const auto shop = Factories::getInstance().shopPopup(&game.messageCenter());
    shop->setActiveTab(ShopTab::COINS);
    shop->centerOnScreen();
    shop->enqueue(game);
    game.wait(1.2);

    game.saveScreenshot("shop_coins_discount");
    EXPECT_EQ(game.text("coins_3/text_costs_02_new"), "$39");
    EXPECT_EQ(game.text("coins_3/text_costs_02_old"), "$52");
    EXPECT_TRUE(game.isShown("coins_3/cross_out_line"));
    EXPECT_FALSE(game.isShown("coins_3/text_costs"));
    EXPECT_EQ(game.text("coins_3/text_best_value"), "-25%");
    // Both flags use the same text field, so a card can show only one of them.
    EXPECT_EQ(game.text("coins_2/text_best_value"), "-10%") << "the discount's flag wins over best value";
    const auto& packages = game.get<Sprite>("coin_packages")->children();
    EXPECT_EQ(packages.back()->name(), "coins_2") << "only best value rises";

    game.store().answerPrices("9,99 €");
    EXPECT_EQ(game.text("coins_3/text_costs_02_new"), "9,99 €");
    // The store's answer replaces only the current price; the old one still comes from the rules.
    EXPECT_EQ(game.text("coins_3/text_costs_02_old"), "$52");
    game.tap("coins_3/btn_common_l");
    game.wait(0.1);
    ASSERT_EQ(game.store().queue().size(), 1U);
    // Coins, free coins and the price as the player saw it, so the localized text is in here and
    // not the dollar price.
    EXPECT_EQ(game.store().queue().front()->productDetails, "1600000+340000:9,99 €");
    // The test made this shop itself, outside openShop(), and so takes it down itself.
    shop->destroy();
}

TEST(ShopCoins, BuysAPackageAndStreamsCoinsToTheCounterOnlyWhileShown) {
    ShopGame game({.coins = 1000});
    game.enterLobby();
    game.openShop();
    game.turnToTab(ShopTab::COINS);
    game.tasks().clear();
    game.tap("coins_1/btn_common_l");
    game.wait(0.1);
    ASSERT_EQ(game.store().queue().size(), 1U);
    // Only a reference into the queue's transaction: everything is read from it before confirm()
    // takes the entry off.
    const CTransaction& bought = *game.store().queue().front();
    EXPECT_EQ(bought.productSku, "coins_1");
    EXPECT_EQ(bought.productID, "coins_1");
    EXPECT_EQ(bought.productDetails, "160000+16000:$4.90");
    EXPECT_EQ(bought.currency, CTransaction::CURRENCY_REAL_MONEY);
    EXPECT_EQ(bought.dollars, 4.9);
    EXPECT_EQ(bought.quantity, 1);
    // The package's coins and its free ones together: 160,000 + 16,000.
    EXPECT_EQ(bought.coinsOffset, 176'000);
    EXPECT_TRUE(bought.type.empty());
    EXPECT_EQ(game.tasks().last(BUTTON_PRESSED)["button_name"], Value("btn_common_l"));
    // The request goes out before the button's own press is reported.
    EXPECT_EQ(game.tasks().orderOf({PLAY_SFX, PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, BUTTON_PRESSED}),
              (TaskList{PLAY_SFX, PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, BUTTON_PRESSED}));

    game.store().confirm();
    const Value flight = game.tasks().last(EFFECT_PARTICLE_SYSTEM);
    EXPECT_EQ(flight["type"], Value(SlotsEffectsList::PS_WINNER));
    EXPECT_EQ(flight["particleAsset"], Value("icon_coins"));
    EXPECT_EQ(flight["layer"], Value(CLayerMng::LAYER_OVER_POPUP));
    // Time for the counter to run up: 1,000 + 176,000 = 177,000.
    game.wait(2);
    EXPECT_EQ(game.text("shop_coins"), "177,000") << "counted up with the profile's refresh";

    game.tasks().clear();
    announce(game, "powerup_pack_01_1");
    announce(game, "machine_sale_001");
    EXPECT_EQ(game.tasks().count(EFFECT_PARTICLE_SYSTEM), 0) << "no package of this tab";
    game.turnToTab(ShopTab::POWERUPS);
    // A coin package this time, so only the hidden tab can be the reason that nothing flies.
    announce(game, "coins_3");
    EXPECT_EQ(game.tasks().count(EFFECT_PARTICLE_SYSTEM), 0) << "the coins tab is not shown";
}

TEST(ShopPowerups, TakesTheFreePackOnceAndItsCountdownRuns) {
    ShopGame game;
    game.enterLobby();
    game.openShop();
    // The variant confirmed below gives one powerup_02, so this is the number that has to grow by
    // 1.
    const int quakes = amountShown(game, "powerup_02");
    EXPECT_EQ(game.text(FREE_PACK_BUTTON), "Get it!");
    EXPECT_TRUE(game.isShown("powerup_pack_00/sticker_free"));
    EXPECT_EQ(game.text("powerup_pack_00/text_number_powerups"), "1 x Power-up");

    game.tap(FREE_PACK_BUTTON);
    game.wait(0.1);
    game.tap(FREE_PACK_BUTTON);
    game.wait(0.1);
    ASSERT_EQ(game.store().queue().size(), 1U) << "a second free pack while the first is waiting";
    const CTransaction& free = *game.store().queue().front();
    EXPECT_EQ(free.productDetails, "1:FREE");
    // The free pack goes through as a purchase in coins, at 0 dollars, and not as one in real
    // money.
    EXPECT_EQ(free.currency, CTransaction::CURRENCY_COINS);
    EXPECT_EQ(free.dollars, 0);
    EXPECT_EQ(free.type, CTransaction::TYPE_ITEM);
    EXPECT_EQ(game.tasks().last(BUTTON_PRESSED)["button_name"], Value("btn_common_free"));
    // A cancelled purchase has to lift the block that kept the second tap from being queued.
    game.store().cancel();
    game.tap(FREE_PACK_BUTTON);
    game.wait(0.1);
    ASSERT_EQ(game.store().queue().size(), 1U) << "a refused one may be asked for again";

    game.store().confirm("powerup_pack_00_2");
    // Read straight after the confirmation, before any time has passed, so the full 24 hours still
    // show.
    EXPECT_EQ(game.text(FREE_PACK_BUTTON), "24:00:00") << "a whole cooldown, hours unwrapped";
    game.wait(0.1);
    EXPECT_FALSE(game.get<CButtonExtended>(FREE_PACK_BUTTON)->enabled());
    EXPECT_FALSE(game.isShown("powerup_pack_00/sticker_free"));
    game.wait(2);
    EXPECT_EQ(amountShown(game, "powerup_02"), quakes + 1);
    EXPECT_EQ(risingTexts(game), std::vector<std::string>{"+1"});
    const std::string later = game.text(FREE_PACK_BUTTON);
    // Comparing the strings works because both have two digits in each part. After 0.1 + 2 s,
    // 23:59:57.9 remains and shows as 23:59:57.
    EXPECT_LT(later, "23:59:58") << later;

    // The tap must ask for nothing, and closing and reopening the shop must not end the cooldown.
    game.tap(FREE_PACK_BUTTON);
    game.goBack();
    game.openShop();
    EXPECT_TRUE(game.store().queue().empty());
    EXPECT_FALSE(game.get<CButtonExtended>(FREE_PACK_BUTTON)->enabled());
}

TEST(ShopPowerups, ThePowerupListOverTheShopAndTheShopHandOutOneFreePackBetweenThem) {
    // Without a shop button of its own, the list over the shop hands out the free pack too.
    ShopGame game({.prepare = [](GameDriver&) { Config::FLAG_SHOW_GAME_SHOP = false; }});
    game.enterLobby();
    game.openShop();
    // Opens the power-up list above the shop, which stays open beneath it.
    game.tapAndWait("btn_info");
    ASSERT_TRUE(game.isShown("btn_common_free"));
    game.tap("btn_common_free");
    game.wait(0.1);
    game.tap("btn_common_free");
    game.wait(0.1);
    EXPECT_EQ(game.store().queue().size(), 1U) << "twice from the list";
    game.goBack();
    // The list's purchase is still waiting, so the shop's own button must be blocked as well: both
    // share one pending free pack.
    game.tap(FREE_PACK_BUTTON);
    game.wait(0.1);
    EXPECT_EQ(game.store().queue().size(), 1U) << "once from the list and once from the shop";

    // The refusal frees the shop's button too, although the purchase was started from the list.
    game.store().cancel();
    game.tap(FREE_PACK_BUTTON);
    game.wait(0.1);
    EXPECT_EQ(game.store().queue().size(), 1U) << "a refused one may be asked for again";
    game.store().confirm("powerup_pack_00_1");
    game.tapAndWait("btn_info");
    game.tap("btn_common_free");
    game.wait(0.1);
    EXPECT_TRUE(game.store().queue().empty()) << "its cooldown runs";
}

TEST(ShopPowerups, ThePackIsFreeAgainOnceItsCountdownHasRunOut) {
    ShopGame game;
    game.enterLobby();
    game.openShop();
    game.tap(FREE_PACK_BUTTON);
    game.wait(0.1);
    game.store().confirm("powerup_pack_00_1");

    const std::int64_t cooldownMs = game.player().getCollectPowerupMaxTime();
    // Taken straight after the confirmation with no wait between, so it matches the start of the
    // cooldown.
    const std::int64_t takenAt = game.clock().wallMs();
    // Each row leaves half a second to the next whole one, for the frame that shows it.
    const struct {
        std::int64_t remainingMs;
        std::string shown;
    } rows[] = {
        {86'399'500, "23:59:59"}, {3'600'500, "01:00:00"}, {3'599'500, "59:59"}, {59'500, "00:59"}, {500, "00:00"}};
    for (const auto& row : rows) {
        // Moves the clock to the moment when just this much remains. For 59,500 ms the frame after
        // the wait sees about 59,450 ms, which still shows 00:59.
        game.clock().setWallMs(takenAt + cooldownMs - row.remainingMs);
        game.wait(0.05);
        EXPECT_EQ(game.text(FREE_PACK_BUTTON), row.shown);
        EXPECT_FALSE(game.get<CButtonExtended>(FREE_PACK_BUTTON)->enabled()) << row.shown;
    }
    // The last row left 500 ms; the 50 ms waited there and the 500 ms here carry the clock just
    // past the end.
    game.wait(0.5);
    EXPECT_EQ(game.text(FREE_PACK_BUTTON), "Get it!");
    EXPECT_TRUE(game.get<CButtonExtended>(FREE_PACK_BUTTON)->enabled());
    EXPECT_TRUE(game.isShown("powerup_pack_00/sticker_free"));
}

TEST(ShopPowerups, FliesEachPowerupOfABoughtPackIntoItsSlotOneAfterAnother) {
    ShopGame game;
    game.enterLobby();
    game.openShop();
    const std::vector<std::string> powerups = {"powerup_01", "powerup_02", "powerup_03", "powerup_04",
                                               "powerup_05", "powerup_06", "powerup_07"};
    // The amounts at the start, in the same order as the skus, so that one index serves both lists
    // and the counts below.
    std::vector<int> before;
    for (const auto& powerup : powerups)
        before.push_back(amountShown(game, powerup));

    game.tap("powerup_pack_02/btn_common_m");
    game.wait(0.1);
    ASSERT_EQ(game.store().queue().size(), 1U);
    EXPECT_EQ(game.store().queue().front()->productDetails, "10:$3.90");
    EXPECT_EQ(game.store().queue().front()->currency, CTransaction::CURRENCY_REAL_MONEY);
    EXPECT_EQ(game.tasks().last(BUTTON_PRESSED)["button_name"], Value("btn_common_m"));

    // Cleared so that the HUD updates and rising texts counted below belong to this purchase
    // alone.
    game.tasks().clear();
    game.store().confirm("powerup_pack_02_1");
    EXPECT_EQ(game.tasks().count(UPDATE_HUD), 2) << "the profile's and the tab's";
    EXPECT_EQ(game.tasks().last(UPDATE_HUD)["useAnimations"], Value(true));
    game.wait(0.3);
    EXPECT_TRUE(game.isShown("powerup_01_tween"));
    EXPECT_FALSE(game.isShown("powerup_07_tween")) << "its turn comes 3 s after the first";
    EXPECT_EQ(amountShown(game, "powerup_01"), before[0]) << "not landed yet";
    // 1.4 s after the confirmation the first power-up has landed, while the seventh has yet to set
    // off.
    game.wait(1.1);
    EXPECT_EQ(amountShown(game, "powerup_01"), before[0] + 3);
    EXPECT_EQ(amountShown(game, "powerup_07"), before[6]);
    // By now 0.3 + 1.1 + 3 = 4.4 s have passed. The seventh sets off 3 s after the first and so
    // has had 1.4 s, as long as the first was given above.
    game.wait(3);
    // What powerup_pack_02_1 holds: 3 + 2 + 5 x 1 = 10, the amount in the transaction's details.
    const std::vector<int> counts = {3, 2, 1, 1, 1, 1, 1};
    for (std::size_t index = 0; index < powerups.size(); ++index) {
        EXPECT_EQ(amountShown(game, powerups[index]), before[index] + counts[index]) << powerups[index];
        EXPECT_FALSE(game.isShown(powerups[index] + "_tween"));
    }
    // Each kind rises once with its whole count, not once for each piece, and in the order of
    // landing.
    EXPECT_EQ(risingTexts(game), (std::vector<std::string>{"+3", "+2", "+1", "+1", "+1", "+1", "+1"}));

    game.turnToTab(ShopTab::COINS);
    game.tasks().clear();
    announce(game, "powerup_pack_01_2");
    game.wait(2);
    EXPECT_TRUE(risingTexts(game).empty()) << "the power-ups tab is not shown";
    // Only the profile's update is left; the tab sends none while hidden.
    EXPECT_EQ(game.tasks().count(UPDATE_HUD), 1);
}

/// A paid pack's cell says in its one number how many power-ups it gives, and wears no FREE sticker.
TEST(ShopPowerups, APaidPackReadsAllThatItGives) {
    ShopGame game;
    game.enterLobby();
    game.openShop();
    // Sums the profile's amounts and not those shown, so a purchase counts at once and the loop
    // need not wait for the flights.
    const auto owned = [&] {
        int count = 0;
        for (const auto& powerup : rules<PowerupDefinitionMng>().getDefs())
            count += game.player().getPowerupAmount(powerup->getSku());
        return count;
    };
    int paid = 0;
    for (const auto& pack : rules<PowerupPackDefinitionMng>().getDefs()) {
        // The free pack has price 0 and a different button.
        if (pack->getPrice() == 0)
            continue;
        ++paid;
        const std::string& cell = pack->getSku();
        EXPECT_FALSE(game.isShown(cell + "/sticker_free")) << cell;
        // stoi reads the leading number and ignores the words after it: "1 x Power-up" gives 1.
        const int shown = std::stoi(game.text(cell + "/text_number_powerups"));
        const int before = owned();
        game.tap(cell + "/btn_common_m");
        game.wait(0.1);
        // The pack's first variant is enough, since the rules' own test requires every variant to
        // add up to the same amount.
        game.store().confirm(cell + "_" + pack->getSequence().front());
        EXPECT_EQ(owned() - before, shown) << cell;
    }
    // Fails if the loop above found no paid pack and so checked nothing.
    EXPECT_GT(paid, 0);
}

TEST(ShopPowerups, ADestroyedShopLandsNothingMore) {
    ShopGame game;
    game.enterLobby();
    game.openShop();
    game.tap("powerup_pack_04/btn_common_m");
    game.wait(0.1);
    // The contents follow the sku that is confirmed, not the cell that was tapped. This variant
    // has seven kinds, so after 1.5 s some have landed and others are still to come.
    game.store().confirm("powerup_pack_02_1");
    game.wait(1.5);
    const int landed = game.tasks().count(EFFECT_GOING_UP_FEEDBACK);
    EXPECT_GT(landed, 0);
    game.shop().destroy();
    // Longer than the remaining flights would take, so any that survived the shop would add to the
    // count.
    game.wait(4);
    EXPECT_EQ(game.tasks().count(EFFECT_GOING_UP_FEEDBACK), landed);
}

TEST(ShopPowerups, FollowsThePowerupsUsedWhileOpen) {
    ShopGame game;
    game.enterLobby();
    game.openShop();
    game.player().setPowerups("powerup_04", 0);
    // The profile is changed first, because the message names only the sku and the inventory shows
    // the new amount as soon as it is sent.
    game.send(POWERUP_USE, {{"sku", "powerup_04"}});
    EXPECT_EQ(amountShown(game, "powerup_04"), 0);
    EXPECT_EQ(game.get<Image>("inventory/powerup_04/icon")->color(), Color(PowerupInventory::NOT_OWNED_TINT));
    game.player().setPowerups("powerup_04", 3);
    game.send(POWERUP_USE, {{"sku", "powerup_04"}});
    EXPECT_EQ(amountShown(game, "powerup_04"), 3);
    EXPECT_EQ(game.get<Image>("inventory/powerup_04/icon")->color(), WHITE);
}

TEST(ShopPowerups, AHighlightDoublesTheFreePackOnlyInAnOpenShop) {
    ShopGame game;
    game.enterLobby();
    game.openShop();
    game.goBack();
    // Sent while the shop is closed: it must be ignored and not kept for the next opening.
    game.send(SHOP_HIGHLIGHT_FREE_POWERUP);
    game.openShop();
    const auto button = game.get<CButtonExtended>(FREE_PACK_BUTTON);
    EXPECT_EQ(button->scaleX(), 1) << "the shop was closed";
    game.send(SHOP_HIGHLIGHT_FREE_POWERUP);
    EXPECT_EQ(button->scaleX(), PopupShopTabPowerups::HIGHLIGHT_SCALE);
    // A paid pack's button keeps its size, so the highlight applies to the free one alone.
    EXPECT_EQ(game.get<CButtonExtended>("powerup_pack_01/btn_common_m")->scaleX(), 1);
}

} // namespace
} // namespace vespry
