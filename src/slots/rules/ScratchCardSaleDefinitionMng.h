#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/ScratchCardSaleDefinition.h"

namespace vespry {

/// The scratch-card packs of the shop.
class ScratchCardSaleDefinitionMng : public DefinitionMng<ScratchCardSaleDefinition> {
public:
    /// The cheapest first.
    List getDefsSortByValue(const Groups& groups = getDefaultGroups()) const {
        return sortedBy(getDefs(groups), &ScratchCardSaleDefinition::getDollars);
    }
};

} // namespace vespry
