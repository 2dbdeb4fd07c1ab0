/*
 * Plays the shop's scratch-card page inside a running game, with a server behind it. A small popup
 * stands in for the shop and holds the page, and the fixture logs in, opens it and drives it by
 * taps and pointer moves. The same button activates a card, scratches all of it and deals the next
 * one, while the count, the prizes and the coins are compared between page, profile and server.
 * The later tests use the real shop on a machine, or change a sale rule before the popup is built.
 * Most steps wait for an effect or an answer, because the page changes with frames and messages.
 */
#include "ScratchGame.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/popup/CPopupMng.h"
#include "core/popup/CTabbedPopup.h"
#include "core/purchases/CTransaction.h"
#include "engine/texture/RenderTexture.h"
#include "slots/flow/Factories.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/rules/SettingsDef.h"
#include "slots/shop/FreeSticker.h"
#include "slots/shop/scratchcards/PopupShopTabScratchcards.h"
#include "support/game/LoadedRules.h"
#include "support/game/LobbyWalk.h"
#include "support/game/MachineSeat.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace vespry {
namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

constexpr auto& PAID_CARD = ScratchCardDefinition::CARD_SKU_PAID;
/// Frames count whole milliseconds, so the button's wait takes a little longer than it says.
constexpr double NEXT_WAIT_SECONDS = PopupShopTabScratchcards::BUTTON_NEXT_DELAY_MS / 1000.0 + 0.5;

/// Hosts the page as the shop does: three tabs, the page's frames while it is shown in front, prices at each opening.
class ShopHost final : public CTabbedPopup {
public:
    ShopHost() : CTabbedPopup(SlotsComponentName::POPUP_SHOP) {}

    // Called once, after login. The page gets its popup before its build steps run in ascending
    // order, and it is complete before it becomes the content of the third tab.
    void build() {
        for (const char* label : {"Coins", "Power-ups", "Cards"})
            addTab(label);
        tab = create<PopupShopTabScratchcards>();
        tab->setPopupRef(this);
        for (int step = 0; step < PopupShopTabScratchcards::BUILD_STEP_COUNT; ++step)
            tab->build(step);
        addContentElementInto(ShopTab::SCRATCHCARDS, tab);
        addCloseButton("Back", "GROBOLD", 14);
        finishBuild();
        setActiveTab(ShopTab::SCRATCHCARDS);
    }

    std::shared_ptr<PopupShopTabScratchcards> tab;

protected:
    // Runs at each opening, so a popup that is reopened asks for its prices again.
    void extendedOpenPreAnimation() override { tab->requestPrices(); }
    void extendedUpdate(int dt) override {
        CTabbedPopup::extendedUpdate(dt);
        // The page gets no frames behind another tab, so whatever it does over time stands still
        // until its tab is in front again.
        if (getActiveTab() == ShopTab::SCRATCHCARDS)
            tab->update(dt);
    }
};

class ShopScratchcards : public testing::Test {
protected:
    // The number of cards is set on the server's player before login, so the profile arrives with
    // it and both sides start equal.
    explicit ShopScratchcards(int paidCards = 2)
        : game({.editPlayer = [paidCards](server::Player& player) { player.paidCards = paidCards; },
                .prepare = LobbyWalk::withoutGreetings}) {
        LobbyWalk::logIn(game);
        shop->build();
        // Joins the popup to the game's messages; the purchase requests and answers in these tests
        // travel through it.
        shop->setMessageCenter(&game.messageCenter());
        open();
    }
    // The popup is taken down here, while the game it was queued in still exists; the members are
    // destroyed only after this body.
    ~ShopScratchcards() override { shop->destroy(); }

    void open() {
        shop->centerOnScreen();
        shop->enqueue(game);
        game.wait(ScratchGame::EFFECT_SECONDS);
    }
    // Waits for the closing effect before restart(), which readies the same popup to be queued by
    // open() again. The page and its card are kept.
    void close() {
        shop->onClose();
        game.wait(ScratchGame::EFFECT_SECONDS);
        shop->restart();
    }
    CButtonExtended& mainButton() const { return *shop->tab->getMainButton(); }
    const ScratchCard& card() const { return shop->tab->getScratchCard(); }
    int pending() const { return game.player().getScratchcardPending(PAID_CARD); }
    std::string shownCount() { return game.text("txt_scrachcard_value"); }

    /// As the purchase service would after the store and the server: the profile credits the pack on success.
    void confirmPurchase() {
        // Answers the latest request with its own transaction, so the page must have asked for a
        // product first. A failed assertion leaves only this helper, and the test goes on.
        const auto request = game.tasks().last(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST);
        const auto transaction = request["transaction"].as<CTransaction>();
        ASSERT_TRUE(transaction);
        const auto success = pooled<CPurchaseNotificationData>();
        success->transaction = transaction;
        game.send(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, success);
        // Gives the page a few frames in which to notice the new count.
        game.wait(0.1);
    }

    ScratchGame game;
    std::shared_ptr<ShopHost> shop = create<ShopHost>();
};

TEST_F(ShopScratchcards, ActivateAutoAndNextPlayCardsThatPayWhatTheyShowAndFollowTheServersSequence) {
    EXPECT_EQ(shownCount(), "2");
    EXPECT_EQ(game.text(mainButton().name()), "Play card");
    // The index is read before anything is played: the first card shows the prize at this place of
    // the sequence and the second the one after it.
    const int indexBefore = game.player().getScratchcardRewardIndex(PAID_CARD);
    const auto sequence = findDef<ScratchCardDefinition>(PAID_CARD)->getRewardSequence();
    EXPECT_EQ(card().getPrizedToken()->getSku(), sequence[indexBefore]);

    // Not yet activated: rubbing does nothing.
    game.scratchRow(card(), 0);
    EXPECT_EQ(card().getCells()[0]->sectors()[5][5], 0);

    game.tap(mainButton());
    EXPECT_EQ(game.text(mainButton().name()), "Scratch all");
    // Balance and prize are both read before the scratching, since the coins are compared with
    // them after the server has answered.
    double coins = game.player().getCoins();
    double shown = ScratchGame::shownPrize(card());
    game.scratchCard(card());
    ASSERT_TRUE(card().getAllCleared());
    // The count falls as soon as the card is clear, before the server's answer is waited for.
    EXPECT_EQ(shownCount(), "1");
    EXPECT_EQ(game.text(mainButton().name()), "Next");
    EXPECT_FALSE(mainButton().enabled());
    EXPECT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_SCRATCHCARD_CONSUME_RECEIVED) == 1; }));
    EXPECT_EQ(game.player().getCoins() - coins, shown);

    game.wait(NEXT_WAIT_SECONDS);
    EXPECT_TRUE(mainButton().enabled());
    game.tap(mainButton());
    // Next moves on by one place in the sequence and deals a card that is already active, so the
    // single tap further down scratches all of it.
    EXPECT_EQ(card().getPrizedToken()->getSku(), sequence[indexBefore + 1]);
    coins = game.player().getCoins();
    shown = ScratchGame::shownPrize(card());
    game.tap(mainButton());
    EXPECT_EQ(game.text(mainButton().name()), "Next");
    EXPECT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_SCRATCHCARD_CONSUME_RECEIVED) == 2; }));
    EXPECT_EQ(game.player().getCoins() - coins, shown);
    // Two cards make two requests, one for a card rubbed by hand and one for a card scratched by
    // the button.
    EXPECT_EQ(game.tasks().count(SERVER_SCRATCHCARD_CONSUME_REQUEST), 2);

    game.wait(NEXT_WAIT_SECONDS);
    // With no cards left the popup stays open, but the button gives way to the notice.
    ASSERT_EQ(shop->getState(), CPopup::STATE_OPENED);
    EXPECT_EQ(shownCount(), "0");
    EXPECT_FALSE(mainButton().visible());
    EXPECT_TRUE(game.showsText("No cards left"));
    const server::Player onServer = game.controls().player();
    EXPECT_EQ(onServer.paidCards, 0);
    // Profile and server advance the sequence separately, so the two places are compared as well
    // as the coins.
    EXPECT_EQ(onServer.paidCardIndex, game.player().getScratchcardRewardIndex(PAID_CARD));
    EXPECT_EQ(onServer.coins, game.player().getCoins());
}

TEST_F(ShopScratchcards, AHiddenOrClosedPageTakesNoScratchesAndShowsCardsBoughtMeanwhile) {
    // The card is activated first; otherwise it would ignore the scratches below for that reason
    // and the test would show nothing.
    game.tap(mainButton());
    shop->setActiveTab(ShopTab::COINS);
    game.wait(0.5);
    // Row 0 is tried behind another tab and row 1 with the popup closed, so each situation has
    // cells of its own.
    game.scratchRow(card(), 0);
    close();
    game.scratchRow(card(), 1);
    for (const auto& cell : card().getCells())
        EXPECT_EQ(cell->sectors()[5][5], 0);

    // Bought elsewhere: no word reaches the page, which sees the count change when it shows again.
    game.player().setScratchcardPending(PAID_CARD, 7);
    shop->setActiveTab(ShopTab::SCRATCHCARDS);
    open();
    EXPECT_EQ(shownCount(), "7");
    // No button is tapped after reopening: the card activated at the start is still active and
    // takes the rubbing at once.
    game.scratchRow(card(), 0);
    EXPECT_EQ(card().getCells()[0]->sectors()[5][5], ScratchCardElement::SECTOR_CLEARED_VALUE);
}

TEST_F(ShopScratchcards, AfterTouchesTheCardCouldNotTakeItRubsOnlyWhereThePointerWasSeen) {
    // Each leaves the pointer, unseen by the card, over the middle of the given cell.
    const std::pair<const char*, std::function<void(Point)>> unseen[] = {
        {"shop closed and opened again",
         [&](Point to) {
             close();
             game.moveTo(to);
             game.tap(to);
             open();
         }},
        {"another popup over the card",
         [&](Point to) {
             // Idling one second past the interval from the settings brings up a second popup in
             // front of the shop.
             game.wait(PersistenceFacade::getInstance().getSettings()->getInactivityInterval() + 1);
             ASSERT_EQ(CPopupMng::getPopupCnt(), 2);
             game.moveTo(to);
             game.tap(to);
             game.tap("btn_close");
             game.wait(ScratchGame::EFFECT_SECONDS);
             ASSERT_EQ(CPopupMng::getPopupCnt(), 1);
             // The tap on the close button took the pointer away from the cell, so it is put back
             // before the caller moves it by one point.
             game.moveTo(to);
         }},
    };
    // The middle is taken from the cell's canvas and turned into screen coordinates, so it holds
    // wherever the popup stands.
    const auto middleOf = [&](int cell) {
        const ScratchCardElement& element = *card().getCells()[cell];
        return element.localToGlobal({element.canvas()->width() / 2, element.canvas()->height() / 2});
    };
    // Counts sectors touched at all, not cleared ones, so a stroke that merely grazes a cell is
    // noticed.
    const auto rubbed = [&](int cell) {
        int count = 0;
        for (const auto& row : card().getCells()[cell]->sectors())
            count += static_cast<int>(std::ranges::count_if(row, [](int sector) { return sector > 0; }));
        return count;
    };
    game.tap(mainButton());
    // A row each, from its first cell to its last.
    int first = 0;
    for (const auto& [situation, hide] : unseen) {
        // A press of its own, so that the stroke does not come from the row before.
        game.tap(middleOf(first));
        // A tap and a move of one point give the card a known last position in the first cell of
        // the row.
        game.moveTo(middleOf(first) + Point{1, 0});
        ASSERT_GT(rubbed(first), 0) << situation;
        const int last = first + ScratchCard::CARD_COLUMNS - 1;
        hide(middleOf(last));
        // If the card still held its old position, this move would draw a stroke across the whole
        // row. With three columns that is from cell 0 to cell 2, and cell 1 would be rubbed; the
        // second round does the same with cells 3 to 5.
        game.moveTo(middleOf(last) + Point{1, 0});
        EXPECT_GT(rubbed(last), 0) << situation;
        EXPECT_EQ(rubbed(first + 1), 0) << situation << ": the cell between was rubbed";
        first += ScratchCard::CARD_COLUMNS;
    }
}

TEST_F(ShopScratchcards, APackBoughtOnThePageRaisesTheCountAtTheNextFrame) {
    // The button is found through its parent's name, as each pack has buttons with the same names.
    game.tap(shop->tab->getPackButtons()[1]->parent()->name() + "/btn_common_m");
    const Value request = game.tasks().last(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST);
    const auto transaction = request["transaction"].as<CTransaction>();
    ASSERT_TRUE(transaction);
    EXPECT_EQ(transaction->productSku, "scratchCard_2");
    // The details hold the number of cards and the price, parted by a colon. Five cards on top of
    // the two at login make the seven expected below.
    EXPECT_EQ(transaction->productDetails, "5:$3.90");
    EXPECT_EQ(transaction->currency, CTransaction::CURRENCY_REAL_MONEY);
    EXPECT_EQ(transaction->type, CTransaction::TYPE_ITEM);
    confirmPurchase();
    EXPECT_EQ(pending(), 7);
    EXPECT_EQ(shownCount(), "7");
}

// The server reckons a profile read on its way, as a gift has one read, before the card scratched meanwhile: read as
// it stands, it would give back the card and the place in the sequence that the server has moved past, so the next
// card would show another prize than it pays, and the last one shown would be refused.
TEST_F(ShopScratchcards, ACardScratchedWhileAProfileIsOnItsWayStaysPlayed) {
    // The reply is held for four seconds and the card is scratched at two and a half, so the
    // request is older than the card and its answer newer.
    game.network().delayNextReply("/game", 4000);
    game.send(SERVER_PROFILE_REQUEST);
    game.wait(2.5);
    // The first tap activates the card and the second scratches all of it.
    game.tap(mainButton());
    game.tap(mainButton());
    ASSERT_TRUE(card().getAllCleared());
    EXPECT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_SCRATCHCARD_CONSUME_RECEIVED) == 1; }));
    // Eight more seconds take the test well past the held reply, so the comparisons see the
    // profile after it has arrived.
    game.wait(8);
    const server::Player onServer = game.controls().player();
    EXPECT_EQ(pending(), onServer.paidCards);
    EXPECT_EQ(shownCount(), std::to_string(onServer.paidCards));
    EXPECT_EQ(game.player().getScratchcardRewardIndex(PAID_CARD), onServer.paidCardIndex);
    EXPECT_EQ(game.player().getCoins(), onServer.coins);
}

class ShopWithoutCards : public ShopScratchcards {
protected:
    ShopWithoutCards() : ShopScratchcards(0) {}
};

TEST_F(ShopWithoutCards, ShowsNoButtonUntilACardIsBought) {
    EXPECT_EQ(shownCount(), "0");
    EXPECT_FALSE(mainButton().visible());
    EXPECT_TRUE(game.showsText("No cards left"));
    // The first pack holds a single card, so the count goes from 0 to 1 and the button appears.
    game.tap("scratchcard_pack_0/btn_common_m");
    confirmPurchase();
    EXPECT_EQ(shownCount(), "1");
    EXPECT_TRUE(mainButton().visible());
    // Drawing is switched on only now, for the picture; the checks above do not need it.
    game.setDrawing(true);
    game.saveScreenshot("scratchcard_shop_tab");
}

/// The shop on a machine keeps its card from one opening to the next, and the player may level up in between.
TEST(ShopScratchcardLevels, ACardDealtBeforeALevelUpShowsAndPaysThePrizeOfTheLevelItIsScratchedAt) {
    // One experience point short of level 3.
    ScratchGame game({.level = 3,
                      .editPlayer =
                          [](server::Player& player) {
                              --player.xp;
                              player.paidCards = 1;
                          },
                      .prepare =
                          [](GameDriver&) {
                              Factories::getInstance().levelUpPopup = Factories::getInstance().machineUnlockedPopup =
                                  nullptr;
                          }});
    game.enterMachine("000");
    ASSERT_EQ(game.player().getXPLevel(), 2);
    // Opens the real shop from the machine and returns the page found there, so that the two
    // openings can be compared.
    const auto openCards = [&] {
        game.tap("btn_shop");
        game.wait(ScratchGame::EFFECT_SECONDS);
        game.tap("tab_" + std::to_string(ShopTab::SCRATCHCARDS));
        game.wait(ScratchGame::EFFECT_SECONDS);
        return game.get<PopupShopTabScratchcards>(SlotsComponentName::POPUP_SHOP_SCRATCHCARDS);
    };
    const auto tab = openCards();
    const ScratchCard& card = tab->getScratchCard();
    // The prize must be one that grows with the level, or the comparison of the two levels below
    // would mean nothing.
    ASSERT_TRUE(card.getPrizedToken()->isInflated());
    const double dealtAt2 = ScratchGame::shownPrize(card);
    EXPECT_EQ(dealtAt2, card.getPrizedToken()->getRewardCoinsInflated());
    game.tap("btn_back");
    game.wait(ScratchGame::EFFECT_SECONDS);

    game.controls().forceSpin({});
    MachineSeat(game).pullLever();
    MachineSeat(game).waitForSpinEnd();
    game.wait(2);
    ASSERT_EQ(game.player().getXPLevel(), 3);
    // Both sides must have reached the level before the shop opens again: the page shows the prize
    // by the profile and the server pays by its own player.
    ASSERT_EQ(game.controls().player().level, 3);

    EXPECT_EQ(openCards(), tab) << "the same page, with the same card";
    const double shown = ScratchGame::shownPrize(card);
    EXPECT_EQ(shown, card.getPrizedToken()->getRewardCoinsInflated());
    EXPECT_GT(shown, dealtAt2);
    const double coins = game.player().getCoins();
    // One tap to activate, one to scratch all. The prize was dealt at level 2 but is paid as shown
    // at level 3.
    game.tap(*tab->getMainButton());
    game.tap(*tab->getMainButton());
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_SCRATCHCARD_CONSUME_RECEIVED) == 1; }));
    EXPECT_EQ(game.player().getCoins() - coins, shown);
    EXPECT_EQ(game.controls().player().coins, game.player().getCoins());
    EXPECT_EQ(ScratchGame::shownPrize(card), shown) << "a paid card keeps its prize";
}

/// No shipped sale is free or gives no cards, but the rules may make one so.
TEST(ShopScratchcardSales, ASaleOfNoCardsHasTheFreeButtonAndAPulsingStickerAndAFreeOneCostsNoMoney) {
    ScratchGame game({.prepare = LobbyWalk::withoutGreetings});
    LobbyWalk::logIn(game);
    // The rule is changed after login and before the page is built, so the page is made from the
    // changed sale. It belongs to the first pack; the second keeps its price and has no sticker.
    LoadedRules::change("scratchCardSaleDefinitions", "scratchCard_1", R"(amount="0" dollars="0")");
    const auto shop = create<ShopHost>();
    shop->build();
    shop->setMessageCenter(&game.messageCenter());
    shop->centerOnScreen();
    shop->enqueue(game);
    game.wait(ScratchGame::EFFECT_SECONDS);

    EXPECT_EQ(game.text("scratchcard_pack_0/text_costs"), "FREE");
    EXPECT_EQ(game.text("scratchcard_pack_0/sticker_free"), "FREE");
    EXPECT_FALSE(game.isShown("scratchcard_pack_1/sticker_free"));
    const auto sticker = game.get("scratchcard_pack_0/sticker_free");
    const double scale = sticker->scaleX();
    game.wait(FreeSticker::PULSE_SECONDS / 2);
    EXPECT_NE(sticker->scaleX(), scale);

    game.tap("scratchcard_pack_0/btn_common_free");
    const auto transaction = game.tasks().last(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST)["transaction"].as<CTransaction>();
    ASSERT_TRUE(transaction);
    // A sale at no price is booked in coins and not in real money, with zero dollars.
    EXPECT_EQ(transaction->currency, CTransaction::CURRENCY_COINS);
    EXPECT_EQ(transaction->dollars, 0);
    EXPECT_EQ(transaction->productDetails, "0:FREE");
    // There is no fixture here to take the popup down, so the test does it before the game goes
    // out of scope.
    shop->destroy();
}

} // namespace
} // namespace vespry
