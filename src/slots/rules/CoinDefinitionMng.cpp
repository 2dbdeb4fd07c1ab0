/*
 * Picks the package for a wanted sum: among 100, 500 and 1000 coins, 300 gives the 500 package.
 */
#include "slots/rules/CoinDefinitionMng.h"

namespace vespry {

CoinDefinitionMng::Ptr CoinDefinitionMng::getMinimumRequiredPackageDef(double coins) const {
    const List packages = getDefsSortByValue();
    for (const Ptr& package : packages) {
        if (package->getCoins() >= coins)
            return package;
    }
    // None is large enough; null only without packages.
    return packages.empty() ? nullptr : packages.back();
}

} // namespace vespry
