#pragma once

#include "base/Object.h"

#include <string>

namespace vespry {

/// The store's price for one product.
class CProductDetails : public Object {
public:
    /// The game's sku, without the store's prefix.
    std::string productSku;
    /// In the player's currency, ready to show.
    std::string localizedPrice;
};

} // namespace vespry
