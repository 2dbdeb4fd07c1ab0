/*
 * Runs purchases from the request to the finished receipt, with the game server as the store.
 * `purchase` settles how a purchase ends, by script or by dialog, `pay` asks the server for a
 * signed receipt, and `onPaid` records it and tells the game. `mUnfinished` is the list of paid
 * purchases that the game has not finished; the constructor loads it from storage, and each change
 * to it is saved again. The callbacks given to timers, HTTP and dialogs are tied to `mLifetime`.
 */
#include "services/store/LocalStore.h"

#include "base/Json.h"
#include "base/Log.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <utility>

namespace vespry {

namespace {

// How long `pay` waits for the server, 20 seconds; a request without an answer ends as
// `ERROR_UNAVAILABLE`.
constexpr double STORE_TIME_OUT_MS = 20000;
constexpr char DAMAGED_FILE_NAME[] = "store.damaged.json";

// The store's own error ids.
constexpr int ERROR_UNAVAILABLE = 2;
constexpr int ERROR_REFUSED = 5;
constexpr int ERROR_BUSY = 7;

using Kind = StoreEvent::Kind;

// Reads the same three fields from a server answer and from an entry of the saved file, so a
// change to these names must be matched in `save`.
StoreEvent purchaseOf(const Value& entry) {
    return {.kind = Kind::PURCHASE_SUCCEEDED,
            .receipt = entry["receipt"].toText(),
            .itemId = entry["itemId"].toText(),
            .signature = entry["signature"].toText()};
}

} // namespace

LocalStore::LocalStore(std::string serverUrl, std::shared_ptr<ServiceDialogs> dialogs, Catalogue catalogue)
    : mServerUrl(std::move(serverUrl)), mDialogs(std::move(dialogs)), mCatalogue(std::move(catalogue)) {
    // Without a server address nothing is loaded, billing can't start, and a restore ends in
    // `RESTORE_FAILED`.
    if (!isSupported())
        return;
    load();
    // Like a device's store, it tells the game at its start what is still owed.
    Runtime::current().timers().nextFrame(mLifetime, [this] {
        for (const StoreEvent& purchase : mUnfinished)
            events.emit(purchase);
    });
}

void LocalStore::report(StoreEvent event) {
    Runtime::current().timers().nextFrame(mLifetime, [this, event = std::move(event)] { events.emit(event); });
}

void LocalStore::fail(int errorId, std::string text) {
    mIsPurchasing = false;
    report({.kind = Kind::PURCHASE_FAILED, .errorId = errorId, .errorText = std::move(text)});
}

void LocalStore::startBilling(const std::string&) {
    mBilling = isSupported();
    report({mBilling ? Kind::BILLING_READY : Kind::BILLING_NOT_SUPPORTED});
}

void LocalStore::purchase(const std::string& productId) {
    // Also the answer before `startBilling` and after `stopBilling`. No scripted outcome is used
    // up by it.
    if (!mBilling) {
        report({Kind::BILLING_NOT_SUPPORTED});
        return;
    }
    if (mIsPurchasing) {
        fail(ERROR_BUSY, "Another purchase is under way");
        return;
    }
    mIsPurchasing = true;
    // Each accepted purchase takes one outcome from the front. After `script(FAIL)` and
    // `script(SUCCEED)` the first purchase fails, the second is paid and the third asks the
    // player.
    const Outcome outcome = mScript.empty() ? Outcome::ASK : mScript.front();
    if (!mScript.empty())
        mScript.pop_front();

    switch (outcome) {
    case Outcome::SUCCEED:
        pay(productId);
        break;
    case Outcome::CANCEL:
        mIsPurchasing = false;
        report({Kind::PURCHASE_CANCELLED_BY_USER});
        break;
    case Outcome::FAIL:
        fail(ERROR_UNAVAILABLE, "The store is not available");
        break;
    case Outcome::ASK: {
        // Without a catalogue the dialog shows the bare product id and no price.
        const Listing listing = mCatalogue ? mCatalogue(productId) : Listing{productId, ""};
        const ServiceDialog dialog{
            .kind = ServiceDialog::Kind::STORE_PURCHASE, .subject = listing.title, .detail = listing.price};
        mDialogs->show(mLifetime, dialog, [this, productId](const ServiceDialogs::Answer& answer) {
            if (answer) {
                pay(productId);
            } else {
                mIsPurchasing = false;
                events.emit({Kind::PURCHASE_CANCELLED_BY_USER});
            }
        });
        break;
    }
    }
}

void LocalStore::pay(const std::string& productId) {
    Runtime::current().http().send(
        mLifetime,
        {.url = mServerUrl + "store/purchase", .variables = {{"productId", productId}}, .timeoutMs = STORE_TIME_OUT_MS},
        [this](const HttpResponse& response) {
            // No answer at all is told apart from a refusal: an answer with an error status goes
            // on to the next test.
            if (response.outcome != HttpResponse::Outcome::Answered) {
                fail(ERROR_UNAVAILABLE, "The store can't be reached");
                return;
            }
            // A body that isn't JSON becomes an empty value, has no receipt, and so counts as
            // refused.
            const Value answer = Json::parse(response.body).value_or(Value());
            if (!response.ok() || !answer["receipt"].isText()) {
                fail(ERROR_REFUSED, answer["error"]["message"].toOptionalText().value_or("The store refused"));
                return;
            }
            onPaid(purchaseOf(answer));
        });
}

void LocalStore::onPaid(const StoreEvent& purchase) {
    // Cleared before the event goes out, so that a handler can start the next purchase.
    mIsPurchasing = false;
    // Kept before the game hears of it: from here on the player has paid.
    mUnfinished.push_back(purchase);
    save();
    report(purchase);
}

void LocalStore::restorePurchases() {
    // `report` takes a copy of each purchase, and the closing event is queued after them.
    for (const StoreEvent& purchase : mUnfinished)
        report(purchase);
    report({isSupported() ? Kind::PURCHASES_RESTORED : Kind::RESTORE_FAILED});
}

void LocalStore::finishPurchase(const std::string& receipt) {
    // The file is written only if an entry was removed, but `finished` is emitted for an unknown
    // receipt too.
    if (std::erase_if(mUnfinished, [&](const StoreEvent& purchase) { return purchase.receipt == receipt; }) > 0)
        save();
    finished.emit(receipt);
}

void LocalStore::load() {
    const auto text = Runtime::current().storage().read(FILE_NAME);
    if (!text)
        return;
    // Text that doesn't parse and JSON that isn't a list are treated alike: the list starts empty,
    // and the next `save` writes a new file.
    const auto saved = Json::parse(*text);
    if (!saved || !saved->isList()) {
        // Set aside rather than overwritten: it may be the only proof of a payment.
        Log::warning("The store's list of purchases can't be read; it is set aside as {}", DAMAGED_FILE_NAME);
        Runtime::current().storage().write(DAMAGED_FILE_NAME, *text);
        return;
    }
    for (const Value& entry : saved->list())
        mUnfinished.push_back(purchaseOf(entry));
}

// Writes the whole list each time. The kind is left out because `purchaseOf` sets it on loading.
void LocalStore::save() const {
    ValueList entries;
    for (const StoreEvent& purchase : mUnfinished) {
        entries.push_back(
            ValueMap{{"receipt", purchase.receipt}, {"itemId", purchase.itemId}, {"signature", purchase.signature}});
    }
    Runtime::current().storage().write(FILE_NAME, Json::write(entries));
}

} // namespace vespry
