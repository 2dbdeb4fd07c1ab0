/*
 * Collects the orders that the store reports paid and compares them with the server's orders when
 * the game rests. prepare hooks into the making of the purchase service, and the store's signals
 * then fill the sets that differencesAtRest reads. The sets are not cleared by prepare, so orders
 * carry over from one start to the next, and the ledger must outlive the games whose signals call
 * it.
 */
#include "journeys/StoreLedger.h"

#include "base/Json.h"
#include "core/purchases/AndroidPurchaseService.h"
#include "services/store/LocalStore.h"
#include "slots/flow/Factories.h"
#include "support/game/Checkout.h"
#include "support/game/GameDriver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace vespry {

namespace {

// Only the first order of a receipt is read.
std::string orderOf(std::string_view receipt) {
    return Json::parse(receipt).value_or(Value())["orders"][0]["orderId"].toText();
}

} // namespace

void StoreLedger::prepare(GameOptions& options) {
    mOffline = options.offline;
    // The earlier preparation is moved into the new one and runs first, so that a factory it sets
    // is the one wrapped here.
    options.prepare = [this, before = std::move(options.prepare)](GameDriver& game) {
        if (before)
            before(game);
        // The store is made with the purchase service, and tells at its first frame what is still unfinished.
        ComponentFactory& factory = Factories::getInstance().purchaseService;
        // The capture takes the old factory before the assignment replaces it, so make() calls the
        // old one and not itself.
        factory = [this, &game, make = std::move(factory)] {
            std::shared_ptr<CComponent> service = make();
            if (const auto* withStore = dynamic_cast<const AndroidPurchaseService*>(service.get())) {
                withStore->store().events.connect(game.lifetime(), [this](const StoreEvent& event) {
                    if (event.kind == StoreEvent::Kind::PURCHASE_SUCCEEDED)
                        mPaid.insert(orderOf(event.receipt));
                });
                // Only a LocalStore is watched for finished receipts; with another store just the
                // payments are noted.
                if (auto* local = dynamic_cast<LocalStore*>(&withStore->store())) {
                    local->finished.connect(game.lifetime(), [this, &game](const std::string& receipt) {
                        const std::string order = orderOf(receipt);
                        // The server is asked at the moment of finishing: by the time of rest the
                        // order might have arrived and hidden the mistake.
                        const auto orders = game.controls().orders();
                        if (std::ranges::none_of(orders,
                                                 [&](const server::StoreOrder& held) { return held.id == order; }))
                            mFinishedUnheld.insert(order);
                    });
                }
            }
            return service;
        };
    };
}

std::string StoreLedger::differencesAtRest(GameDriver& game) {
    if (mOffline)
        return {};
    std::vector<std::string> wrong;
    const std::size_t unfinished = Checkout(game).store().unfinishedCount();
    if (unfinished > 0)
        wrong.push_back(fmt::format("the store holds {} unfinished purchases", unfinished));

    // An order that the server keeps for the account that paid, while the game plays another, is credited at that
    // account's next login: it waits there, and is not lost.
    std::map<std::string, bool> delivered;
    const server::AccountId playing = game.controls().currentAccount();
    // An undelivered order of the account now playing is entered as false, while the same order of
    // another account is entered as true.
    for (const server::StoreOrder& order : game.controls().orders())
        delivered[order.id] = order.delivered || order.account != playing;
    std::vector<std::string> uncredited;
    std::vector<std::string> unpaid;
    // An order that the server lacks and one that it holds undelivered are both reported as not
    // credited.
    for (const std::string& order : mPaid) {
        const auto found = delivered.find(order);
        if (found == delivered.end() || !found->second)
            uncredited.push_back(order);
    }
    // The other direction: an order at the server that no payment explains is wrong whether
    // delivered or not.
    for (const auto& [order, isDelivered] : delivered) {
        if (!mPaid.contains(order))
            unpaid.push_back(order);
    }
    if (!uncredited.empty())
        wrong.push_back(fmt::format("the server has not credited the paid orders {}", uncredited));
    if (!unpaid.empty())
        wrong.push_back(fmt::format("the server has orders that the store never reported paid: {}", unpaid));
    if (!mFinishedUnheld.empty())
        wrong.push_back(fmt::format("the store finished the orders {} before the server had them", mFinishedUnheld));
    // With nothing wrong the join gives an empty string, which stands for agreement.
    return fmt::format("{}", fmt::join(wrong, "; "));
}

} // namespace vespry
