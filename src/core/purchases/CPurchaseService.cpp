/*
 * Runs purchases as a state machine that extendedUpdate() steps, while notification handlers feed
 * it and end what it started. A request is only queued; a later update makes it
 * mCurrentTransaction and hands it to the heir's beginPurchase() for real money, or straight to
 * sendToServer(). Receipts from the restore queue share that single slot through
 * takeRestoreTransaction(). A server answer is first matched against the slot; then endPurchase()
 * for real money, completePurchase() on success and finishTransaction() run in that order, since
 * the last drops the transaction that the others read. The screen lock fades in at a request and
 * out once nothing waits.
 */
#include "core/purchases/CPurchaseService.h"

#include "base/Json.h"
#include "core/builder/CResourceToken.h"
#include "core/component/CComponentName.h"
#include "core/config/Config.h"
#include "core/display/CLayerMng.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CPurchaseNotificationData.h"
#include "core/notification/CTrackingNotificationData.h"
#include "core/purchases/CTransaction.h"
#include "core/purchases/ILoadingIcon.h"
#include "core/purchases/TransactionLog.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/PKDebug.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

#include <cmath>
#include <limits>
#include <utility>

namespace vespry {

using namespace CNotificationTask;

namespace {

constexpr Point MASTER_CENTER{Config::MASTER_WIDTH / 2.0, Config::MASTER_HEIGHT / 2.0};

// Accepts null, because onServerConfirm() logs the current transaction before it knows whether
// there is one.
std::string forLog(const std::shared_ptr<CTransaction>& transaction) {
    return transaction ? Json::write(transactionForLog(*transaction)) : "null";
}

/// Tracked currency changes are unsigned and whole: the fraction is cut.
std::uint32_t trackedChange(double offset) {
    // The sign is dropped, so a spend and a gain of the same size track alike: -12.7 becomes 12.7
    // and is tracked as 12.
    const double size = std::abs(offset);
    // NaN and infinity are tracked as 0. The size is capped before the cast, as converting a
    // double beyond the range of the target type is undefined: 5e9 becomes 4294967295.
    return std::isfinite(size) ? static_cast<std::uint32_t>(std::min(size, double{UINT32_MAX})) : 0;
}

bool isRealMoney(const CTransaction& transaction) {
    return transaction.currency == CTransaction::CURRENCY_REAL_MONEY;
}

} // namespace

CPurchaseService::CPurchaseService(std::string appID, std::unique_ptr<ILoadingIcon> loadingIcon)
    : CComponent(CComponentName::PURCHASE_SERVICE), mAppID(std::move(appID)), mLoadingIcon(std::move(loadingIcon)) {
    on(RESIZE, [this] { resizeScreenLock(); });
    on(PURCHASE_SERVICE_BUY_PRODUCT_REQUEST, &CPurchaseService::onRequest);
    on(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CONFIRM, &CPurchaseService::onServerConfirm);
    on(PURCHASE_SERVICE_BUY_PRODUCT_SERVER_CANCEL, &CPurchaseService::onServerCancel);
    on(SERVER_LOG_OUT, [this] { onLogout(); });
    // A new login starts with no credits heard, even if no logout was announced before it.
    on(SERVER_LOG_IN_RESPONSE, [this] { mCreditsHeard.clear(); });
    on(PURCHASE_SERVICE_RESTORE_PRODUCT_REQUEST, [this] { onRestoreRequest(); });
}

CPurchaseService::~CPurchaseService() {
    // Virtual calls no longer reach an heir from here, so the call names this class's own cleanup.
    // It may run a second time after a regular destroy, which the null checks in it allow for.
    CPurchaseService::extendedDestroy();
}

void CPurchaseService::extendedInit() {
    // Only the requests are emptied. Restore transactions may have been collected before the
    // component begins, and they must survive until they are verified.
    mTransactionQueue.clear();
}

TokenList CPurchaseService::getTokenList() {
    TokenList steps;
    // The lock is built as a step after the resource token, so the members it creates are null
    // until then.
    steps.add<CResourceToken>().then([this] { buildScreenLock(); });
    return steps;
}

void CPurchaseService::buildScreenLock() {
    // The size of 1 by 1 is a placeholder; resizeScreenLock() below stretches the quad over the
    // stage. Neither the quad nor the icon is put in the container here: onRequest() does that
    // when there is something to wait for.
    mScreenLock = create<Quad>(1, 1, BLACK);
    mScreenLock->setAlpha(SCREEN_LOCK_ALPHA);
    mScreenLock->centerPivot();
    mScreenLock->setPosition(MASTER_CENTER);
    resizeScreenLock();
    mLoadingIcon->build();
    mLoadingIcon->getGraphics()->setPosition(MASTER_CENTER);
    mScreenLockContainer = create<Sprite>();
    mScreenLockContainer->setName(getName());
}

void CPurchaseService::resizeScreenLock() {
    // RESIZE is heard from the constructor on, and so possibly before the quad is built.
    if (!mScreenLock)
        return;
    const CLayerMng& layers = CLayerMng::getInstance();
    mScreenLock->setSize(layers.getStageWidth(), layers.getStageHeight());
    mScreenLock->setPosition(MASTER_CENTER);
}

void CPurchaseService::extendedBegin() {
    sendScreenLock(ADD_CHILD_IN_LAYER);
    // Ends the collecting: from the next update on, the service waits for the restore queue to be
    // verified before it serves any request.
    mState = STATE_FINISH_PENDING_TRANSACTIONS;
}

void CPurchaseService::extendedEnd() {
    sendScreenLock(REMOVE_CHILD_IN_LAYER);
}

void CPurchaseService::sendScreenLock(Task task) {
    send(task,
         {{"layer", CLayerMng::LAYER_LOADING}, {"align", CLayerMng::CENTER}, {"displayObject", mScreenLockContainer}});
}

void CPurchaseService::extendedDestroy() {
    mRestoreTransactionQueue.clear();
    mTransactionQueue.clear();
    mCreditsHeard.clear();
    mCurrentTransaction = nullptr;
    if (mScreenLockContainer) {
        Engine::current().clock().removeTweens(*mScreenLockContainer);
        mScreenLockContainer->dispose();
    }
    mScreenLockContainer = nullptr;
    mScreenLockTween = nullptr;
    // The icon is built together with the quad, so the quad's presence tells whether there is
    // anything to dispose. It has to be tested before the quad is cleared below.
    if (mLoadingIcon && mScreenLock)
        mLoadingIcon->dispose();
    mScreenLock = nullptr;
}

void CPurchaseService::fadeScreenLock(double alpha, double seconds) {
    AnimationClock& clock = Engine::current().clock();
    // A fade still running is removed first, so that two tweens do not pull the alpha in opposite
    // directions when a request comes during a fade-out.
    clock.removeTweens(*mScreenLockContainer);
    Tween& tween = clock.tween(mScreenLockContainer, seconds).fadeTo(alpha);
    mScreenLockTween = sharedFrom(&tween);
}

void CPurchaseService::hideScreenLock() {
    fadeScreenLock(0, FADE_OUT_SECONDS);
    // The quad and the icon leave only when the fade has ended. The emptied container stays in its
    // layer for the next request.
    mScreenLockTween->onComplete(lifetime(), [this] {
        mScreenLock->removeFromParent();
        mLoadingIcon->getGraphics()->removeFromParent();
    });
}

void CPurchaseService::onRequest(const CNotificationData& data) {
    const auto transaction = data["transaction"].as<CTransaction>();
    if (!transaction)
        return;
    fadeScreenLock(1, FADE_IN_SECONDS);
    // The quad and the icon may still be in place from a purchase under way or an unfinished
    // fade-out. The quad goes in first, so that the icon is drawn above it.
    if (mScreenLock->parent() != mScreenLockContainer.get())
        mScreenLockContainer->addChild(mScreenLock);
    if (mLoadingIcon->getGraphics()->parent() != mScreenLockContainer.get())
        mScreenLockContainer->addChild(mLoadingIcon->getGraphics());
    PKDebug::log(PKDebug::CHANNEL_PURCHASES, "New transaction: {}", forLog(transaction));
    mTransactionQueue.push_back(transaction);
}

void CPurchaseService::extendedUpdate(int dt) {
    // This switch does not leave the two collecting states: extendedBegin() ends the first, and an
    // heir whose restorePurchases() enters the second must move the state on itself.
    switch (mState) {
    case STATE_FINISH_PENDING_TRANSACTIONS:
        if (hasVerifiedRestored()) {
            // Set before restorePurchases(), which changes the state again. In the other order
            // this line would overwrite the restore's state, and requests would be served in the
            // middle of it.
            mState = STATE_USER_TRANSACTIONS;
            if (std::exchange(mIsRestoreAsked, false)) {
                mIsPlayerRestore = true;
                restorePurchases();
            }
        }
        break;
    case STATE_USER_TRANSACTIONS:
        serveUserTransactions();
        break;
    case STATE_FINISH_PENDING_TRANSACTIONS_RESTORED:
        if (hasVerifiedRestored())
            mState = STATE_USER_TRANSACTIONS_RESTORING;
        break;
    case STATE_USER_TRANSACTIONS_RESTORING:
        // Requests held back by the restore are served in this state too, so the restore counts as
        // complete only when the last of them has ended.
        if (!mCurrentTransaction && mTransactionQueue.empty()) {
            mState = STATE_USER_TRANSACTIONS;
            // Only the player waits for the end of a restore; the service's own asks end quietly.
            if (std::exchange(mIsPlayerRestore, false))
                send(PURCHASE_SERVICE_RESTORE_PRODUCT_COMPLETE);
        }
        // Requests that waited for the restore are served as usual.
        serveUserTransactions();
        break;
    case STATE_COLLECT_PENDING_TRANSACTIONS:
    case STATE_COLLECT_PENDING_TRANSACTIONS_RESTORED:
        break;
    }

    // Nothing happens here during a fade. A transaction that ended without hiding the lock, such
    // as one finished in a restoring state, has it hidden here once the fade-in is complete.
    if (mScreenLockContainer->alpha() == 1) {
        mLoadingIcon->update(dt);
        const bool isWaiting = mCurrentTransaction || !mTransactionQueue.empty();
        if (!isWaiting && mScreenLock->parent())
            hideScreenLock();
    }
}

void CPurchaseService::serveUserTransactions() {
    if (mCurrentTransaction || mTransactionQueue.empty())
        return;
    // The slot is filled before the start, as beginTransaction() and what it calls read the
    // transaction from there.
    mCurrentTransaction = mTransactionQueue.front();
    mTransactionQueue.pop_front();
    beginTransaction();
}

void CPurchaseService::beginTransaction() {
    PKDebug::log(PKDebug::CHANNEL_PURCHASES, "Purchase: {}", forLog(mCurrentTransaction));
    if (isRealMoney(*mCurrentTransaction)) {
        PKDebug::log(PKDebug::CHANNEL_PURCHASES, "BeginPurchase()");
        // Copied beforehand, because the purchase may end within beginPurchase(), which would
        // leave mCurrentTransaction null.
        const std::string product = mCurrentTransaction->productDetails;
        beginPurchase();
        track(PKMetricsConstants::EVENT_PURCHASE_PC, PKMetricsConstants::LABEL_CONTINUE, product);
    } else {
        PKDebug::log(PKDebug::CHANNEL_PURCHASES, "BeginIngamePurchase()");
        beginInGamePurchase();
    }
}

void CPurchaseService::beginInGamePurchase() {
    sendToServer(PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME);
}

void CPurchaseService::sendToServer(Task task) {
    if (!mCurrentTransaction)
        return;
    // Both flags are set before sending, so that an answer arriving during send() is accepted, and
    // the reset in finishTransaction() is not overwritten afterwards.
    mIsAtServer = true;
    mIsInGameAtServer = task == PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_INGAME;
    auto purchase = pooled<CPurchaseNotificationData>();
    purchase->transaction = mCurrentTransaction;
    send(task, purchase);
}

std::shared_ptr<CTransaction> CPurchaseService::takeRestoreTransaction() {
    if (mCurrentTransaction || mRestoreTransactionQueue.empty() || !isLogged())
        return nullptr;
    mCurrentTransaction = mRestoreTransactionQueue.front();
    mRestoreTransactionQueue.pop_front();
    // Makes completePurchase() announce by the sku rather than by the state. finishTransaction()
    // clears it, so each transaction taken here must end there.
    mIsRestoring = true;
    return mCurrentTransaction;
}

std::shared_ptr<CTransaction> CPurchaseService::createNewTransactionFromData(const Value& data) {
    const auto transaction = create<CTransaction>();
    transaction->currency = CTransaction::CURRENCY_REAL_MONEY;
    transaction->coinsOffset = data["chips"].toNumber();
    transaction->quantity = 1;
    return transaction;
}

void CPurchaseService::onServerConfirm(const CNotificationData& data) {
    PKDebug::log(PKDebug::CHANNEL_PURCHASES, "Asking for confirmation of purchase: {}", forLog(mCurrentTransaction));
    const Value& answer = data["data"];
    if (mIsBrowserTransaction && !mCurrentTransaction) {
        mCurrentTransaction = createNewTransactionFromData(answer);
        // No sendToServer() preceded this transaction, and without the flag the check below would
        // turn its own confirmation away.
        mIsAtServer = true;
    }
    if (!mCurrentTransaction) {
        // With no transaction to complete, the credit is remembered for its receipt, and
        // cancelPurchase() merely resets the flags and hides a lock that nothing needs.
        keepCreditHeard(data);
        cancelPurchase();
        return;
    }
    // The answer to an earlier purchase, such as the one that comes with every profile: this one has not been paid.
    // Nor is the answer to an order paid earlier while an in-game purchase is at the server, or the reverse.
    const bool answersAnother = data.has(CONFIRMS_INGAME) && data[CONFIRMS_INGAME].truthy() != mIsInGameAtServer;
    // For example, with a receipt at the server mIsInGameAtServer is false, so a confirmation
    // marked as in-game differs from it and is left aside. One without the mark is judged by
    // isAbout() alone.
    if (!mIsAtServer || answersAnother || !isAbout(data)) {
        PKDebug::log(PKDebug::CHANNEL_PURCHASES, "The confirmation is not for the purchase under way");
        keepCreditHeard(data);
        return;
    }
    if (isRealMoney(*mCurrentTransaction))
        endPurchase(Ending::CREDITED);
    // The server's sku replaces the one in the transaction before the announcement. A restore
    // transaction without any sku would complete unannounced.
    if (answer.isMap() && answer.has("sku"))
        mCurrentTransaction->productSku = answer["sku"].toText();
    mCurrentTransaction->isInBalance = data[CREDITED_BEFORE].truthy();
    processAndCompletePurchase(data);
    finishTransaction();
}

void CPurchaseService::processAndCompletePurchase(const CNotificationData&) {
    completePurchase();
}

void CPurchaseService::keepCreditHeard(const CNotificationData& data) {
    // A receipt's credit names its order; an in-game purchase's answer names none.
    const std::string order = data[ORDER_ID].toText();
    const Value& answer = data["data"];
    if (!order.empty() && !data[CONFIRMS_INGAME].truthy() && answer.isMap() && answer.has("sku"))
        mCreditsHeard[order] = answer["sku"].toText();
}

bool CPurchaseService::completeCreditHeard() {
    const auto heard = mCreditsHeard.find(mCurrentTransaction->id);
    if (heard == mCreditsHeard.end())
        return false;
    // Suppose the credit of order A arrives while B is under way: keepCreditHeard() stores A with
    // its sku. When A's receipt is later answered as credited before, it is announced with that
    // sku. The sku is copied before the entry is erased, which invalidates the iterator.
    mCurrentTransaction->productSku = heard->second;
    mCurrentTransaction->isInBalance = true;
    mCreditsHeard.erase(heard);
    endPurchase(Ending::CREDITED);
    completePurchase();
    finishTransaction();
    return true;
}

void CPurchaseService::onServerCancel(const CNotificationData& data) {
    if (mCurrentTransaction && (!mIsAtServer || !isAbout(data))) {
        PKDebug::log(PKDebug::CHANNEL_PURCHASES, "The cancellation is not for the purchase under way");
        return;
    }
    if (mCurrentTransaction && isRealMoney(*mCurrentTransaction)) {
        // A missing or unknown verdict ends as UNANSWERED, which leaves the purchase at the store.
        // completeCreditHeard() finishes the transaction itself, so nothing may touch it after it
        // returns true.
        const std::string verdict = data[RECEIPT_VERDICT].toText();
        if (verdict == CREDITED_BEFORE && completeCreditHeard())
            return;
        if (verdict == CREDITED_BEFORE || verdict == KEPT_FOR_ANOTHER_ACCOUNT)
            endPurchase(Ending::CREDITED);
        else
            endPurchase(verdict == REFUSED ? Ending::REFUSED : Ending::UNANSWERED);
    }
    cancelPurchase();
}

void CPurchaseService::onLogout() {
    mCreditsHeard.clear();
    if (!mCurrentTransaction)
        return;
    if (isRealMoney(*mCurrentTransaction))
        endPurchase(Ending::UNANSWERED);
    // Only the current transaction ends here; both queues keep their contents. Its late answer
    // finds mIsAtServer cleared.
    cancelPurchase();
}

void CPurchaseService::onRestoreRequest() {
    switch (mState) {
    case STATE_USER_TRANSACTIONS:
        mIsPlayerRestore = true;
        restorePurchases();
        break;
    case STATE_COLLECT_PENDING_TRANSACTIONS:
    case STATE_FINISH_PENDING_TRANSACTIONS:
        // The store's reports of this start are still being verified.
        mIsRestoreAsked = true;
        break;
    default:
        // A restore is under way, and its end answers this request too.
        mIsPlayerRestore = true;
        break;
    }
}

bool CPurchaseService::isAbout(const CNotificationData& data) const {
    // A named transaction is compared by identity, so another one for the same product does not
    // match, and it outranks the order id. The order branch dereferences the current transaction,
    // so callers check for one first.
    if (data.has(TRANSACTION))
        return data[TRANSACTION].as<CTransaction>() == mCurrentTransaction;
    if (data.has(ORDER_ID)) {
        return !mIsInGameAtServer && isRealMoney(*mCurrentTransaction) &&
               data[ORDER_ID].toText() == mCurrentTransaction->id;
    }
    return true;
}

bool CPurchaseService::hasVerifiedRestored() const {
    // Those left wait for the next login, and the player's restore and the requests need not wait with them: a
    // purchase paid meanwhile waits for that login too, and the store reports the old ones only when it is asked again,
    // which no purchase under way does.
    return !mCurrentTransaction && (mRestoreTransactionQueue.empty() || !isLogged());
}

bool CPurchaseService::isUserState() const {
    return mState == STATE_USER_TRANSACTIONS || mState == STATE_USER_TRANSACTIONS_RESTORING;
}

void CPurchaseService::completePurchase() {
    // A purchase that the store reported by itself has been credited by the server after the profile was read, so it
    // is announced as well, once the server has named what it delivered; else the player would not see it until the
    // next start.
    const bool announces =
        mIsRestoring ? mCurrentTransaction && !mCurrentTransaction->productSku.empty() : isUserState();
    PKDebug::log(PKDebug::CHANNEL_PURCHASES, "mState: {}", static_cast<int>(mState));
    PKDebug::log(PKDebug::CHANNEL_PURCHASES, "mState == STATE_USER_TRANSACTIONS: {}",
                 mState == STATE_USER_TRANSACTIONS);
    if (announces) {
        auto purchase = pooled<CPurchaseNotificationData>();
        purchase->transaction = mCurrentTransaction;
        send(PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS, purchase);
        PKDebug::log(PKDebug::CHANNEL_PURCHASES, "Purchase Success!: {}", forLog(mCurrentTransaction));
    }
    // The announcement comes first; the trace and tracking below need a transaction to describe.
    if (!mCurrentTransaction)
        return;
    const CTransaction& transaction = *mCurrentTransaction;
    const auto line = pooled();
    line->name = "Purchase";
    line->description = fmt::format("Purchase COMPLETE. ID: {} | Currency: {}", transaction.productID,
                                    static_cast<int>(transaction.currency));
    line->set("channel", getName());
    send(TRACE, line);

    if (isRealMoney(transaction)) {
        track(PKMetricsConstants::EVENT_PURCHASE_PC, PKMetricsConstants::LABEL_CONFIRMED, transaction.productDetails,
              &transaction);
    } else {
        track(PKMetricsConstants::EVENT_SPEND_PC, PKMetricsConstants::LABEL_CONFIRMED, transaction.productID,
              &transaction);
    }
}

void CPurchaseService::cancelPurchase() {
    // Only real-money cancellations are tracked. Without a transaction this just resets the state.
    if (mCurrentTransaction && isRealMoney(*mCurrentTransaction))
        track(PKMetricsConstants::EVENT_PURCHASE_PC, PKMetricsConstants::LABEL_CANCELLLED);
    finishTransaction();
}

void CPurchaseService::finishTransaction() {
    // With more requests queued the lock stays up, so the screen does not flicker between two
    // purchases. In the other states extendedUpdate() hides it.
    if (mState == STATE_USER_TRANSACTIONS && mTransactionQueue.empty() && mScreenLock && mScreenLock->parent())
        hideScreenLock();
    mCurrentTransaction = nullptr;
    mIsAtServer = false;
    mIsInGameAtServer = false;
    mIsRestoring = false;
}

void CPurchaseService::track(const char* event, const char* label, std::string_view product,
                             const CTransaction* changes) {
    auto data = pooled<CTrackingNotificationData>();
    data->group = PKMetricsConstants::GROUP_ECONOMY;
    data->event = event;
    data->label = label;
    if (!product.empty())
        data->product = product;
    // Without a transaction the currency changes are left unset, as for a purchase that has only
    // started or was cancelled.
    if (changes) {
        data->gameCurrencyDelta = trackedChange(changes->gameCurrencyOffset);
        data->paidCurrencyDelta = trackedChange(changes->coinsOffset);
    }
    send(TRACK, data);
}

void CPurchaseService::trace(std::string_view context, std::string_view text) {
    const auto line = pooled();
    line->name = getName();
    line->description = fmt::format("{}: {}", context, text);
    line->set("channel", PKDebug::CHANNEL_PURCHASES);
    send(TRACE, line);
}

} // namespace vespry
