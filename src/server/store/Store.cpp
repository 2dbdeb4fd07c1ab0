#include "server/store/Store.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "server/World.h"
#include "server/http/Router.h"

#include <optional>

namespace vespry::server::Store {
namespace {

constexpr int ACCEPTED = 0;
/// By another account, which has not had it yet.
constexpr int ALREADY_USED = 1;
/// The store reports a purchase again until the game tells it that it has been credited, and a game that ended in
/// between never did: this answer lets the game do so, and credit nothing.
constexpr int ALREADY_CREDITED = 2;
/// A receipt that the store did not sign, or of nothing that the store sells. Said in the answer, as the other verdicts
/// are: an HTTP error may come from anything on the way, so the game cannot take one for the server's word, and would
/// ask about the receipt again for good.
constexpr int REFUSED = 3;

struct Order {
    std::string id;
    std::string sku;
};

/// A store's product id is the application id, "." and the sku, all in lower case. None for what the store does not
/// sell.
std::optional<std::string> skuOf(const GameRules& rules, std::string_view productId) {
    const std::string wanted = toLower(split(productId, ".").back());
    for (const auto& [sku, product] : rules.products) {
        if (!product.isFree && toLower(sku) == wanted)
            return sku;
    }
    return std::nullopt;
}

Response purchase(World& world, const Request& request) {
    constexpr std::size_t ORDER_ID_LENGTH = 24;
    const std::string productId = request.require("productId");
    if (!skuOf(world.rules, productId))
        throw Refusal(Status::NOT_FOUND, "the store has no such product");
    const ValueMap order{{"orderId", Secrets::randomText().substr(0, ORDER_ID_LENGTH)},
                         {"productId", productId},
                         {"purchaseTime", world.clock.now()}};
    const std::string receipt = Json::write(ValueMap{{"orders", ValueList{order}}});
    return Response::json(
        ValueMap{{"receipt", receipt}, {"signature", world.secrets.sign(receipt)}, {"itemId", productId}});
}

/// What is bought is read from the signed receipt alone; a restored purchase comes without "productId". None for a
/// receipt that the server refuses.
std::optional<Order> checkReceipt(const World& world, const Request& request) {
    const std::string receipt = request.require("receiptData");
    if (!world.secrets.verify(receipt, request.require("signature")))
        return std::nullopt;
    const Value order = Json::parse(receipt).value_or(Value())["orders"][0];
    const auto sku = skuOf(world.rules, order["productId"].toText());
    if (!sku)
        return std::nullopt;
    return Order{order["orderId"].toText(), *sku};
}

Response refusal() {
    return Response::json(ValueMap{{"status", REFUSED}});
}

Response verify(World& world, const Request& request) {
    world.accounts.authenticate(request);
    return checkReceipt(world, request) ? Response::done() : refusal();
}

/// Accepts for as long as the order waits to be delivered to this account, so that a lost reply does no harm.
Response confirm(World& world, const Request& request) {
    const AccountId account = world.accounts.authenticate(request);
    const auto checked = checkReceipt(world, request);
    if (!checked)
        return refusal();
    const Order& order = *checked;
    world.database.run("INSERT OR IGNORE INTO orders (id, account, sku) VALUES (?, ?, ?)",
                       {order.id, account, order.sku});
    Rows found = world.database.query("SELECT account, delivered FROM orders WHERE id = ?", {order.id});
    found.next();
    int status = ALREADY_USED;
    if (found.integer(1) != 0)
        status = ALREADY_CREDITED;
    else if (found.integer(0) == account)
        status = ACCEPTED;
    return Response::json(ValueMap{{"status", status}});
}

} // namespace

void addTo(Router& router) {
    router.get("store/purchase", purchase);
    router.get("api/android/verify", verify);
    router.get("api/android/confirm", confirm);
    router.get("api/ios/verifyReceipt", verify);
    router.get("api/ios/confirmReceipt", confirm);
}

} // namespace vespry::server::Store
