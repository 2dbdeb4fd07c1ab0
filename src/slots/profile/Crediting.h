#pragma once

namespace vespry {

class CTransaction;
class ProfilePlayer;

/// Books what the rules say a product holds on the player's profile. A sku that names no product credits nothing.
namespace Crediting {

void creditPurchase(ProfilePlayer& player, const CTransaction& transaction);

} // namespace Crediting

} // namespace vespry
