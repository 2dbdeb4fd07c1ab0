/*
 * Turns waiting orders into goods for the player of the turn. An order is picked and marked
 * delivered by a single UPDATE, then its product is credited; deliveredBefore only looks up such
 * an order and credits nothing.
 */
#include "server/store/Purchases.h"

#include "server/game/Turn.h"

#include <algorithm>

namespace vespry::server::Purchases {

std::string credit(Turn& turn, const std::string& sku) {
    const Product& product = turn.rules.products.get(sku);
    Player& player = turn.player;
    player.coins += product.coins;
    player.paidCards += product.cards;
    // A machine is listed once, even when it is bought again.
    if (!product.machine.empty() && std::ranges::count(player.earlyUnlockedMachines, product.machine) == 0)
        player.earlyUnlockedMachines.push_back(product.machine);
    // A bundle must not contain itself, directly or through another, or the recursion would not
    // end.
    for (const std::string& item : product.bundle)
        credit(turn, item);
    if (product.variants.empty())
        return sku;
    const std::string& variant = turn.world.dice.pick(product.variants);
    turn.addPowerups(turn.rules.packContents.get(variant));
    return variant;
}

std::optional<Delivery> deliverLatest(Turn& turn, const std::optional<std::string>& orderId) {
    // Both statements demand the player's own account and delivered = 0, so a repeated call does
    // not credit an order twice. With orders waiting at rowids 4 and 7 and no id given, 7 is
    // delivered now and 4 by the next call.
    Rows delivered = orderId ? turn.world.database.query(R"(
        UPDATE orders SET delivered = 1 WHERE id = ? AND account = ? AND delivered = 0 RETURNING id, sku)",
                                                         {*orderId, turn.account})
                             : turn.world.database.query(R"(
        UPDATE orders SET delivered = 1
        WHERE rowid = (SELECT max(rowid) FROM orders WHERE account = ? AND delivered = 0) RETURNING id, sku)",
                                                         {turn.account});
    if (!delivered.next())
        return std::nullopt;
    Delivery delivery{.orderId = delivered.text(0), .sku = delivered.text(1)};
    delivery.sku = credit(turn, delivery.sku);
    return delivery;
}

std::optional<Delivery> deliveredBefore(Turn& turn, const std::string& orderId) {
    Rows found = turn.world.database.query("SELECT id, sku FROM orders WHERE id = ? AND account = ? AND delivered = 1",
                                           {orderId, turn.account});
    if (!found.next())
        return std::nullopt;
    // For a power-up pack this is the sku of the pack, as the order does not record the variant
    // drawn.
    return Delivery{.orderId = found.text(0), .sku = found.text(1)};
}

} // namespace vespry::server::Purchases
