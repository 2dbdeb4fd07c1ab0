#include "slots/online/network/plugins/MobilePurchasePlugin.h"

#include "core/net/servlet/PurchaseCommands.h"
#include "core/notification/CNotificationTask.h"
#include "core/purchases/CPurchaseService.h"

#include <utility>

namespace vespry {

using namespace CNotificationTask;

MobilePurchasePlugin::MobilePurchasePlugin(std::string validateServlet, std::string confirmServlet,
                                           const GameSettings& gameSettings)
    : StatePlugin(STATE_IDLE),
      mValidateServlet(std::move(validateServlet)),
      mConfirmServlet(std::move(confirmServlet)),
      mGameSettings(gameSettings) {
    on(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_IOS, &MobilePurchasePlugin::onStoreSuccess);
    on(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID, &MobilePurchasePlugin::onStoreSuccess);
    on(SERVER_LOG_OUT, [this] { onLogout(); });
}

void MobilePurchasePlugin::onStoreSuccess(const CNotificationData& data) {
    if (auto transaction = data["transaction"].as<CTransaction>()) {
        mCurrentTransaction = std::move(transaction);
        ++mHandOvers;
        // Anew even while a verification is on its way: it is about a purchase that the service has ended, and its
        // answer is dropped, so only this one's own verification can end this one.
        chooseAgain(STATE_VALIDATE_RECEIPT);
    }
}

void MobilePurchasePlugin::onLogout() {
    // The purchase service cancels its purchase at a logout, and the store reports the receipt again at the next
    // login: what is still on its way is about a purchase that nobody waits for.
    ++mHandOvers;
    jumpTo(STATE_IDLE);
}

void MobilePurchasePlugin::changeState(int state) {
    if (state == STATE_VALIDATE_RECEIPT) {
        queue<ValidatePurchaseCommand>(mValidateServlet, *mCurrentTransaction, mGameSettings,
                                       cancellingUnless(&MobilePurchasePlugin::onValidated));
    } else if (state == STATE_CONFIRM_PURCHASE) {
        queue<ConfirmPurchaseCommand>(mConfirmServlet, *mCurrentTransaction, mGameSettings,
                                      cancellingUnless(&MobilePurchasePlugin::onConfirmation));
    }
}

URLListeners MobilePurchasePlugin::cancellingUnless(void (MobilePurchasePlugin::*onCompleted)(const URLEvent&)) {
    const unsigned asked = mHandOvers;
    const URLListener onFailure = [this, asked](const URLEvent&) {
        if (asked == mHandOvers)
            cancel("");
    };
    const URLListener onAnswer = [this, asked, onCompleted](const URLEvent& event) {
        if (asked == mHandOvers)
            (this->*onCompleted)(event);
    };
    return {onAnswer, onFailure, onFailure};
}

void MobilePurchasePlugin::onConfirmation(const URLEvent& event) {
    const Value& status = event.getResponse()["status"];
    const auto is = [&](int verdict) { return status.toText() == std::to_string(verdict); };
    if (is(ConfirmPurchaseCommand::ACCEPTED)) {
        jumpTo(STATE_IDLE);
        // The credit is asked for by the receipt's order, so that no other order's answer is taken for it.
        send(SERVER_ON_RESPONSE, {{"cmd", "purchaseCreditsStatus"},
                                  {"data", ValueMap{{CPurchaseService::ORDER_ID, mCurrentTransaction->id}}}});
    } else if (is(ConfirmPurchaseCommand::ALREADY_CREDITED)) {
        cancel(CPurchaseService::CREDITED_BEFORE);
    } else if (is(ConfirmPurchaseCommand::KEPT_FOR_ANOTHER_ACCOUNT)) {
        cancel(CPurchaseService::KEPT_FOR_ANOTHER_ACCOUNT);
    } else if (is(ConfirmPurchaseCommand::REFUSED)) {
        cancel(CPurchaseService::REFUSED);
    } else {
        // A reply cut short, or one that is not the server's, says nothing of the receipt.
        cancel("");
    }
}

void MobilePurchasePlugin::cancel(std::string_view verdict) {
    // Idle at once: the purchase service may hand over its next receipt before the next update.
    jumpTo(STATE_IDLE);
    const auto cancellation = pooled();
    cancellation->set(CPurchaseService::TRANSACTION, mCurrentTransaction);
    if (!verdict.empty())
        cancellation->set(CPurchaseService::RECEIPT_VERDICT, std::string(verdict));
    send(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, cancellation);
}

} // namespace vespry
