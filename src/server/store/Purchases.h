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

} // namespace Purchases
} // namespace vespry::server
