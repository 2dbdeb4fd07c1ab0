#pragma once

#include <optional>
#include <string>

namespace vespry::server {

class Turn;

/// Hands over what the shop sells.
namespace Purchases {

/// Credits a product of the rules. Returns the sku that the client must credit: for a power-up pack, its variant.
std::string credit(Turn& turn, const std::string& sku);

/// An order handed over, and the sku that the client must credit for it.
struct Delivery {
    std::string orderId;
    std::string sku;
};

/// Credits the player's latest order that is confirmed but not yet delivered, or the one named when it waits: that is
/// the one the client waits for. Delivering only when the client is told keeps a spin from bringing it the same coins
/// first.
std::optional<Delivery> deliverLatest(Turn& turn, const std::optional<std::string>& orderId = std::nullopt);

/// The player's order of that id when it has been delivered already, with the sku of its product. A client that waits
/// for an order that a profile has paid meanwhile learns so, rather than asking again for good.
std::optional<Delivery> deliveredBefore(Turn& turn, const std::string& orderId);

} // namespace Purchases
} // namespace vespry::server
