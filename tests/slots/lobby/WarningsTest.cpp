/*
 * Sends warning and screen-lock tasks to a running lobby and checks what the player then sees and
 * which tasks follow. The popup test is one long session whose task log is not cleared between
 * steps, so it reads totals, the last task of a kind, or the growth since a noted count.
 */
#include "core/popup/CPopupMng.h"
#include "core/purchases/CTransaction.h"
#include "engine/display/Image.h"
#include "slots/lobby/LobbyGame.h"
#include "slots/online/BetableMng.h"
#include "slots/rules/CoinDefinitionMng.h"

#include <gtest/gtest.h>

namespace vespry {
namespace {

// The first wait lets the popup come in before the tap, the second lets it go out; a popup that
// stays up fails here.
void acceptWarning(LobbyGame& game) {
    game.wait(0.7);
    game.tap("btn_large");
    game.wait(1);
    EXPECT_EQ(CPopupMng::getPopupCnt(), 0);
}

TEST(WarningPopupController, AWarningDuringAnotherRefillsTheOnePopupWhichStillCloses) {
    LobbyGame game;
    game.send(PURCHASE_USER_NOT_ENOUGH_COINS);
    game.send(PURCHASE_USER_NOT_ENOUGH_COINS, {{"title", ""}, {"body", "It is hot"}});
    game.wait(1);
    EXPECT_TRUE(game.showsText("Out of coins"));
    EXPECT_EQ(game.text("text_info"), "It is hot");

    game.send(OPEN_AUTOSPIN_WARNING, {{"icon", "lobby_speech_bubble"}, {"iconGroup", "lobby"}});
    EXPECT_TRUE(game.showsText("Auto spin stopped"));
    const auto icon = game.get<Image>("icon_warning");
    EXPECT_NEAR(icon->width(), 88, 0.01);
    EXPECT_EQ(icon->scaleX(), icon->scaleY());
    acceptWarning(game);
    // Three warnings but one ENQUEUE_POPUP: the later two refilled the popup already up. Its
    // button follows the last of them, so accepting the autospin warning must not open the shop.
    EXPECT_EQ(game.tasks().count(ENQUEUE_POPUP), 1);
    EXPECT_EQ(game.tasks().count(OPEN_SHOP), 0);

    game.send(PURCHASE_USER_NOT_ENOUGH_COINS);
    acceptWarning(game);
    EXPECT_EQ(game.tasks().last(OPEN_SHOP)["tab"], 0);

    // A target of 1e12 is answered with the largest coin product, and the shop task then carries
    // tab -1 where the plain warning gave 0.
    game.send(PURCHASE_USER_NOT_ENOUGH_COINS, {{"targetAmount", 1e12}});
    acceptWarning(game);
    const auto largest = rules<CoinDefinitionMng>().getDefsSortByValue().back();
    const auto offered = game.tasks().last(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST)["transaction"].as<CTransaction>();
    EXPECT_EQ(offered->productSku, largest->getSku());
    EXPECT_EQ(offered->coinsOffset, largest->getCoins() + largest->getFreeCoins());
    EXPECT_EQ(game.tasks().last(OPEN_SHOP)["tab"], -1);

    game.send(PURCHASE_USER_NOT_ENOUGH_COINS_BETABLE);
    acceptWarning(game);
    EXPECT_EQ(game.tasks().count(GOTO_BETABLE_DEPOSIT), 1);
    // The flag is static, so it is put back to false as it is read and does not carry over into
    // later tests.
    EXPECT_TRUE(std::exchange(BetableMng::DEPOSIT_AMOUNT_CLICKED, false));

    // One that comes while the popup is on its way out shows again once it is gone, and only once.
    game.send(PURCHASE_USER_NOT_ENOUGH_COINS);
    game.wait(0.7);
    game.tap("btn_close");
    game.wait(0.1);
    const int enqueued = game.tasks().count(ENQUEUE_POPUP);
    game.send(OPEN_AUTOSPIN_WARNING);
    game.send(OPEN_AUTOSPIN_WARNING);
    game.wait(1.5);
    EXPECT_EQ(CPopupMng::getPopupCnt(), 1);
    EXPECT_TRUE(game.showsText("Auto spin stopped"));
    EXPECT_EQ(game.tasks().count(ENQUEUE_POPUP), enqueued + 1);
    acceptWarning(game);
}

TEST(ScreenLock, CoversPopupsAndObeysTheLastTask) {
    LobbyGame game;
    game.send(PURCHASE_USER_NOT_ENOUGH_COINS);
    game.wait(1);
    game.send(SCREEN_LOCK_SHOW);
    game.send(SCREEN_LOCK_SHOW);
    EXPECT_FALSE(game.canTap("btn_large"));
    game.wait(0.6);
    const auto lock = game.get("ScreenLock");
    EXPECT_EQ(lock->boundsIn(nullptr).intersection({0, 0, 568, 320}), (Rect{0, 0, 568, 320}));

    // The fade that was broken off must not hide it when its time is up.
    game.send(SCREEN_LOCK_HIDE);
    game.wait(0.3);
    game.send(SCREEN_LOCK_SHOW);
    game.wait(1);
    EXPECT_TRUE(lock->visible());
    EXPECT_EQ(lock->alpha(), 1);

    // Shows are not counted: one hide ends the lock after several. It still blocks taps 0.4 s
    // after the hide and has let go by 0.6 s.
    game.send(SCREEN_LOCK_SHOW);
    game.send(SCREEN_LOCK_HIDE);
    game.wait(0.4);
    EXPECT_FALSE(game.canTap("btn_large"));
    game.wait(0.2);
    EXPECT_TRUE(game.canTap("btn_large"));
}

} // namespace
} // namespace vespry
