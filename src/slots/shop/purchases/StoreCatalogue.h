#pragma once

#include "services/store/LocalStore.h"

#include <string>

namespace vespry {

/// What the local store's purchase dialog says about a product: the product as the game's screens name it, and its
/// price from the rules, as a device's store would show its own listing.
class StoreCatalogue {
public:
    StoreCatalogue() = delete;

    /// By store product id, in any case. A product that the rules don't sell is named by its id, without a price.
    static LocalStore::Listing listingOf(const std::string& productId);
};

} // namespace vespry
