#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/CoinDefinition.h"

namespace vespry {

/// The coin packages of the shop.
class CoinDefinitionMng : public DefinitionMng<CoinDefinition> {
public:
    /// The fewest coins first.
    List getDefsSortByValue(const Groups& groups = getDefaultGroups()) const {
        return sortedBy(getDefs(groups), &CoinDefinition::getCoins);
    }
    /// The smallest package with that many coins, free ones not counted, or else the largest.
    Ptr getMinimumRequiredPackageDef(double coins) const;
};

} // namespace vespry
