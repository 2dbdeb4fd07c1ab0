#pragma once

#include "core/component/CComponent.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vespry {

class CNotificationData;
class CTransaction;
class ILoadingIcon;
class Quad;
class Sprite;
class Tween;

/// Every purchase of the game passes through here. Screens send a transaction; the service queues them, serves one at
/// a time behind a dimmed screen with a busy icon, starts each at the device store (real money) or at the game server,
/// and announces the success once the game server has confirmed it, so that the profile credits the product.
///
/// The dimming is the service's own lock, below the popups, so that an open shop stays usable. An heir starts and
/// closes real-money purchases at its store.
class CPurchaseService : public CComponent {
public:
    enum State {
        /// Until the component begins: the store's reports are kept as restore transactions.
        STATE_COLLECT_PENDING_TRANSACTIONS,
        /// The restore transactions are verified one by one.
        STATE_FINISH_PENDING_TRANSACTIONS,
        /// Requested transactions are served one by one.
        STATE_USER_TRANSACTIONS,
        // A restore that the player asked for: the store reports again, then those reports are verified, then the
        // requests that were waiting are served.
        STATE_COLLECT_PENDING_TRANSACTIONS_RESTORED,
        STATE_FINISH_PENDING_TRANSACTIONS_RESTORED,
        STATE_USER_TRANSACTIONS_RESTORING,
    };

    static constexpr double SCREEN_LOCK_ALPHA = 0.45;
    static constexpr double FADE_IN_SECONDS = 0.2;
    static constexpr double FADE_OUT_SECONDS = 0.1;
    /// In a server confirmation: true when it answers an in-game purchase, false when it answers a receipt. The
    /// server answers both while another purchase may be under way, so a confirmation that says which it answers
    /// completes only a transaction handed over that way.
    static constexpr char CONFIRMS_INGAME[] = "ingame";
    /// In a server confirmation or cancellation: the transaction that it ends. The game's answers name theirs, since
    /// one may come after its purchase has ended, and must not end the next one.
    static constexpr char TRANSACTION[] = "transaction";
    /// In a server confirmation or cancellation of a receipt: the store's order that it answers. The server credits
    /// an order confirmed earlier, whose answer was lost, with the next profile, while another receipt may be under
    /// way; only the receipt of that order is completed and finished at the store. An answer that names neither is
    /// taken for the transaction under way.
    static constexpr char ORDER_ID[] = "orderId";
    /// In a server cancellation of a receipt: what the server said of it, one of the three below. Without it the server
    /// could not be asked, and the store's purchase is tried again a little later.
    static constexpr char RECEIPT_VERDICT[] = "receipt";
    /// The server had credited it already, as it has when the game ended after the credit and before the store was
    /// told. Nothing is credited now, but the store's purchase is finished, or the store would report it for good.
    /// Set in a confirmation too, and there the account that waits for the order has been paid for it already, by a
    /// profile that paid every order owed: the purchase ends credited and is announced, with the transaction in the
    /// balance.
    static constexpr char CREDITED_BEFORE[] = "creditedBefore";
    /// The server keeps it for the account that confirmed it first, which has not had it yet: that account gets it at
    /// its next login, as when the player paid and then changed account before the credit came. Nothing is credited
    /// to this one, and the store's purchase is finished, as the server holds the order now.
    static constexpr char KEPT_FOR_ANOTHER_ACCOUNT[] = "keptForAnotherAccount";
    /// The server looked at the receipt and will not credit it, ever: the store's purchase is finished, or the store
    /// would report it, and the game ask about it, for good.
    static constexpr char REFUSED[] = "refused";

    /// How the server ended a real-money transaction.
    enum class Ending { CREDITED, REFUSED, UNANSWERED };

    ~CPurchaseService() override;

    TokenList getTokenList() override;
    State getState() const { return mState; }
    const std::shared_ptr<CTransaction>& getCurrentTransaction() const { return mCurrentTransaction; }
    /// The lock: the dimming quad and the busy icon, while they are in it.
    const std::shared_ptr<Sprite>& getScreenLockContainer() const { return mScreenLockContainer; }
    /// Whether the game is logged in to the server, which hears nothing handed to it before the next login otherwise.
    /// Without it the service takes the game for logged in throughout.
    void setLoginCheck(std::function<bool()> isLogged) { mIsLogged = std::move(isLogged); }

protected:
    CPurchaseService(std::string appID, std::unique_ptr<ILoadingIcon> loadingIcon);

    /// Starts the current real-money transaction at the store.
    virtual void beginPurchase() = 0;
    /// Closes the store's side of the current real-money transaction once the server has answered, or at a logout,
    /// which leaves it `UNANSWERED`. `CREDITED` covers a credit now or before, to this account or to the one that
    /// the server keeps it for. Only an `UNANSWERED` one stays at the store, to be asked about again.
    virtual void endPurchase(Ending ending) = 0;
    /// Sends the current transaction to the game server.
    virtual void beginInGamePurchase();
    /// For a service that takes payments made outside the game: the transaction that the server's answer describes.
    virtual std::shared_ptr<CTransaction> createNewTransactionFromData(const Value& data);
    virtual void processAndCompletePurchase(const CNotificationData& data);

    void completePurchase();
    void cancelPurchase();
    /// Hands the current transaction to the game server with that task. Only a transaction that has been handed over
    /// can be confirmed or cancelled by the server.
    void sendToServer(Task task);
    /// Makes the first restore transaction the current one. Without a login it stays in the queue: the server would
    /// hear of it only at the next login, and until then the transaction would hold up every other.
    std::shared_ptr<CTransaction> takeRestoreTransaction();
    bool isLogged() const { return !mIsLogged || mIsLogged(); }
    /// Asks the store to report its unfinished purchases again; without a store there is nothing to collect. Requests
    /// wait until the reports are in and verified, so that none takes an old receipt for its own.
    virtual void restorePurchases() { mState = STATE_FINISH_PENDING_TRANSACTIONS_RESTORED; }
    /// Debug lines on the purchases channel.
    void trace(std::string_view context, std::string_view text);

    void extendedInit() final;
    void extendedUnbuild() final {}
    void extendedBegin() final;
    void extendedEnd() final;
    void extendedDestroy() override;
    void extendedUpdate(int dt) override;

    std::string mAppID;
    State mState = STATE_COLLECT_PENDING_TRANSACTIONS;
    std::shared_ptr<CTransaction> mCurrentTransaction;
    /// Whether the current transaction has been handed to the game server.
    bool mIsAtServer = false;
    /// Whether it went there as an in-game purchase rather than with a receipt.
    bool mIsInGameAtServer = false;
    /// Whether the current transaction comes from the restore queue.
    bool mIsRestoring = false;
    bool mIsBrowserTransaction = false;
    std::deque<std::shared_ptr<CTransaction>> mRestoreTransactionQueue;
    std::deque<std::shared_ptr<CTransaction>> mTransactionQueue;

private:
    void buildScreenLock();
    void resizeScreenLock();
    void sendScreenLock(Task task);
    void fadeScreenLock(double alpha, double seconds);
    void hideScreenLock();

    void onRequest(const CNotificationData& data);
    void onServerConfirm(const CNotificationData& data);
    void onServerCancel(const CNotificationData& data);
    void onLogout();
    void onRestoreRequest();
    void serveUserTransactions();
    void beginTransaction();
    void finishTransaction();
    bool isUserState() const;
    /// Whether the restore transactions that can be verified now have been: the others wait for the next login.
    bool hasVerifiedRestored() const;
    /// Whether a server answer is about the current transaction, by what it names.
    bool isAbout(const CNotificationData& data) const;
    /// Keeps the credit of a receipt's order that a confirmation for another purchase brought.
    void keepCreditHeard(const CNotificationData& data);
    /// Ends the current receipt, which the server found credited before, as credited and announced when its credit
    /// has been heard in this login; otherwise it is only finished.
    bool completeCreditHeard();
    /// Under the economy group. A transaction given brings its currency changes.
    void track(const char* event, const char* label, std::string_view product = {},
               const CTransaction* changes = nullptr);

    std::unique_ptr<ILoadingIcon> mLoadingIcon;
    std::shared_ptr<Quad> mScreenLock;
    std::shared_ptr<Sprite> mScreenLockContainer;
    std::shared_ptr<Tween> mScreenLockTween;
    /// A restore asked for before the service could serve it.
    bool mIsRestoreAsked = false;
    /// Whether the player asked for the restore under way, and so waits for its end.
    bool mIsPlayerRestore = false;
    /// Store orders whose credit came while another purchase was under way, as the question that goes with every
    /// profile brings the latest order owed, with the sku credited. The profile read with it holds them in its
    /// balance. Their receipts, which the server then finds credited before, are told to the player all the same.
    /// Only this login's: another account's credit is nothing to this one.
    std::map<std::string, std::string> mCreditsHeard;
    std::function<bool()> mIsLogged;
};

} // namespace vespry
