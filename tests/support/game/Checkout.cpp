/*
 * Plays the player's part in a purchase. `buy` and `takeFree` send the purchase service a request
 * without going through the shop, and hand back the transaction so that a test can follow it.
 * `answerStore` and `acceptAtTheStore` then tap a button in the store's dialog, and
 * `waitForUnlock` runs frames until the service's lock is gone.
 */
#include "support/game/Checkout.h"

#include "core/component/CComponentName.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/AndroidPurchaseService.h"
#include "core/purchases/CTransaction.h"
#include "engine/display/Sprite.h"
#include "services/store/LocalStore.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace vespry {

namespace {

/// Until the dialog has slid in.
constexpr double DIALOG_SECONDS = 1;
/// Until a purchase that has ended has let go of the screen.
constexpr double UNLOCK_SECONDS = 0.2;

// Start of the path to anything in the dialog, as in `DIALOG + "btn_accept"`.
const std::string DIALOG = std::string(SimulatedDialogs::NAME) + "/";

std::shared_ptr<CTransaction> request(GameDriver& game, const std::string& sku, const std::string& type, double coins,
                                      CTransaction::Currency currency) {
    const auto transaction = create<CTransaction>();
    transaction->productSku = transaction->productID = sku;
    transaction->quantity = 1;
    transaction->currency = currency;
    transaction->type = type;
    transaction->coinsOffset = coins;
    game.send(CNotificationTask::PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, {{"transaction", transaction}});
    return transaction;
}

} // namespace

LocalStore& Checkout::store() const {
    // Throws `std::bad_cast` when the service works with a store other than the local one.
    return dynamic_cast<LocalStore&>(mGame.component<AndroidPurchaseService>(CComponentName::PURCHASE_SERVICE).store());
}

std::shared_ptr<CTransaction> Checkout::buy(const std::string& sku, const std::string& type, double coins) {
    return request(mGame, sku, type, coins, CTransaction::CURRENCY_REAL_MONEY);
}

std::shared_ptr<CTransaction> Checkout::takeFree(const std::string& sku) {
    // What makes it differ from `buy` is the currency, coins instead of real money, and the fixed
    // item type.
    return request(mGame, sku, CTransaction::TYPE_ITEM, 0, CTransaction::CURRENCY_COINS);
}

bool Checkout::isLocked() const {
    // The lock is a sprite under the service's name. It counts only while it has children; a
    // missing sprite means unlocked.
    const auto lock = mGame.find<Sprite>(CComponentName::PURCHASE_SERVICE);
    return lock && lock->numChildren() > 0;
}

void Checkout::waitForUnlock() {
    mGame.wait(UNLOCK_SECONDS);
    // Gives up after the default 30 seconds of game time.
    if (!mGame.waitUntil([this] { return !isLocked(); }))
        throw std::runtime_error("The purchase lock stays");
    mGame.wait(UNLOCK_SECONDS);
}

void Checkout::answerStore(const std::string& button, const std::string& shot) {
    mGame.waitFor(SimulatedDialogs::NAME);
    mGame.wait(DIALOG_SECONDS);
    // Taken after the pause, so that the picture shows the dialog in place, and before the tap
    // that answers it.
    if (!shot.empty())
        mGame.saveScreenshot(shot);
    mGame.tap(DIALOG + button);
}

void Checkout::acceptAtTheStore(const std::string& cell, const std::string& name, const std::string& price) {
    mGame.waitFor(SimulatedDialogs::NAME);
    mGame.wait(DIALOG_SECONDS);
    // These expectations don't stop the test: after a mismatch the purchase is still accepted. The
    // subject need only contain the cell's name, while the price must match exactly. The cell's
    // labels must still be on the stage behind the dialog.
    EXPECT_THAT(mGame.text(DIALOG + "text_subject"), testing::HasSubstr(mGame.text(cell + "/" + name)));
    EXPECT_EQ(mGame.text(DIALOG + "text_detail"), mGame.text(cell + "/" + price));
    mGame.tap(DIALOG + "btn_accept");
}

} // namespace vespry
