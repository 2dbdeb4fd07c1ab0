/*
 * Listens for three notifications and shows each as a title, text, icon and button action in a
 * single popup that is reused. The handlers fill a Warning and pass it to show(), which updates
 * the popup and queues it only if it is not already up. mShowing and mShowAgain track the popup
 * between show() and its close callback. The accept actions close the popup first and then open
 * the shop, request a purchase or go to the deposit.
 */
#include "slots/lobby/WarningPopupController.h"
#include "slots/flow/PopupTabs.h"

#include "core/builder/CResourceToken.h"
#include "core/component/CComponentName.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/purchases/CTransaction.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/BetableMng.h"
#include "slots/popups/PopupWarning.h"
#include "slots/rules/CoinDefinitionMng.h"
#include "texts/common.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using namespace TextIDs;

namespace {

constexpr char WALLET_ICON[] = "icon_wallet";

// A value that does not count as true, such as a field the sender left out, gives the fallback.
std::string givenOr(const Value& given, const std::string& fallback) {
    return given.truthy() ? given.toText() : fallback;
}

std::string givenOr(const Value& given, int textId) {
    return givenOr(given, CTextMng::getInstance().getText(textId));
}

} // namespace

WarningPopupController::WarningPopupController() : CComponent(SlotsComponentName::WARNING_POPUP_CONTROLLER) {
    on(PURCHASE_USER_NOT_ENOUGH_COINS, &WarningPopupController::onNotEnoughCoins);
    on(PURCHASE_USER_NOT_ENOUGH_COINS_BETABLE, &WarningPopupController::onNotEnoughFunds);
    on(OPEN_AUTOSPIN_WARNING, &WarningPopupController::onAutoSpinStopped);
}

TokenList WarningPopupController::getTokenList() {
    TokenList steps;
    // Ordered after the text manager because buildPopup() reads the button's label from it.
    steps.add<CResourceToken>().after(CComponentName::TEXT_MNG).then([this] { buildPopup(); });
    return steps;
}

void WarningPopupController::buildPopup() {
    mInfoPopup = create<PopupWarning>();
    mInfoPopup->build(CTextMng::getInstance().getText(TID_GEN_BUTTON_ACCEPT), [this] { offerCoinsTab(); });
    // mShowing drops first and mShowAgain is cleared as it is read, so one request brings the
    // popup back once; enqueue() then raises mShowing again. The guard ties the callback to this
    // component's lifetime.
    mInfoPopup->setOnCloseCB(lifetime().guard([this] {
        mShowing = false;
        if (std::exchange(mShowAgain, false))
            enqueue();
    }));
    mInfoPopup->centerOnScreen();
}

void WarningPopupController::extendedBegin() {
    mInfoPopup->setMessageCenter(mMessageCenter);
}

void WarningPopupController::extendedUnbuild() {
    // The popup is null if unbuilding comes before buildPopup() has run.
    if (mInfoPopup)
        mInfoPopup->destroy();
    mInfoPopup = nullptr;
    // If mShowing stayed true, show() would take the next popup for one already up and never queue
    // it.
    mShowing = mShowAgain = false;
}

void WarningPopupController::onNotEnoughCoins(const CNotificationData& data) {
    std::function<void()> offer = [this] { offerCoinsTab(); };
    // A missing amount reads as 0 and keeps the plain offer of the coins tab. With 500, the
    // smallest package that the rules find for 500 is offered instead, and if they find none the
    // coins tab stays.
    if (const double targetAmount = data["targetAmount"].toNumber(0); targetAmount != 0) {
        if (const auto package = rules<CoinDefinitionMng>().getMinimumRequiredPackageDef(targetAmount))
            offer = [this, package] { offerPackage(*package); };
    }
    show({.title = givenOr(data["title"], TID_GEN_OUT_OF_COINS_POPUP_TITLE),
          .body = givenOr(data["body"], TID_GEN_OUT_OF_COINS_POPUP_BODY),
          .icon = givenOr(data["icon"], WALLET_ICON),
          .iconGroup = CResourceConstants::GROUP_POPUPS,
          .onAccept = offer});
}

void WarningPopupController::onNotEnoughFunds(const CNotificationData& data) {
    show({.title = givenOr(data["title"], TID_GEN_OUT_OF_COINS_POPUP_BETABLE_TITLE),
          .body = givenOr(data["body"], TID_GEN_OUT_OF_COINS_POPUP_BETABLE_BODY),
          .icon = givenOr(data["icon"], WALLET_ICON),
          .iconGroup = CResourceConstants::GROUP_POPUPS,
          .onAccept = [this] { offerDeposit(); }});
}

void WarningPopupController::onAutoSpinStopped(const CNotificationData& data) {
    // Title and body are fixed here; only the icon and its group can come from the sender, as
    // AutoPlay does with the auto-spin button's picture.
    show({.title = CTextMng::getInstance().getText(TID_GEN_AUTO_SPIN_TITLE),
          .body = CTextMng::getInstance().getText(TID_GEN_AUTO_SPIN_BODY),
          .icon = givenOr(data["icon"], WALLET_ICON),
          .iconGroup = givenOr(data["iconGroup"], CResourceConstants::GROUP_POPUPS),
          .onAccept = nullptr});
}

// The content changes even while the popup is up, so the latest warning wins and its text always
// goes with its own button action. Several warnings during one closing lead to a single return,
// with the content of the last.
void WarningPopupController::show(const Warning& warning) {
    mInfoPopup->setTitle(warning.title);
    mInfoPopup->updateText(warning.body);
    mInfoPopup->updateImage(warning.icon, warning.iconGroup);
    mInfoPopup->setAcceptButtonCB(warning.onAccept);

    // Stacked over itself, the popup would lie under its own dim and could never be closed. One that is on its way
    // out has to come back, but only once it is off the screen.
    if (!mShowing)
        enqueue();
    else if (mInfoPopup->getState() == CPopup::STATE_CLOSING)
        mShowAgain = true;
}

void WarningPopupController::enqueue() {
    // Set before the popup is queued, so a warning that arrives in the meantime only updates it.
    mShowing = true;
    mInfoPopup->enqueue(*this, true);
}

void WarningPopupController::offerCoinsTab() {
    mInfoPopup->onClose();
    send(OPEN_SHOP, {{"tab", ShopTab::COINS}});
}

void WarningPopupController::offerPackage(const CoinDefinition& package) {
    mInfoPopup->onClose();

    const auto transaction = create<CTransaction>();
    transaction->productSku = transaction->productID = package.getSku();
    transaction->currency = CTransaction::CURRENCY_REAL_MONEY;
    transaction->dollars = package.getDollars();
    transaction->quantity = 1;
    // A package of 1000 coins with 200 free ones counts as 1200.
    transaction->coinsOffset = package.getCoins() + package.getFreeCoins();
    const auto purchase = pooled<CPurchaseNotificationData>();
    purchase->transaction = transaction;
    send(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, purchase);
    // The shop opens after the purchase has been requested, and is told to keep its tab rather
    // than switch to the coins.
    send(OPEN_SHOP, {{"tab", ShopTab::UNCHANGED}});
}

void WarningPopupController::offerDeposit() {
    // Raised before the notification goes out, so whoever handles it already finds the flag set.
    BetableMng::DEPOSIT_AMOUNT_CLICKED = true;
    mInfoPopup->onClose();
    send(GOTO_BETABLE_DEPOSIT);
}

} // namespace vespry
