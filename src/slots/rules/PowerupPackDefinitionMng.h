#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/PowerupPackDefinition.h"

namespace vespry {

/// The power-up packs of the shop.
class PowerupPackDefinitionMng : public DefinitionMng<PowerupPackDefinition> {
public:
    /// The cheapest first.
    List getDefsSortByValue(const Groups& groups = getDefaultGroups()) const {
        return sortedBy(getDefs(groups), &PowerupPackDefinition::getPrice);
    }
};

} // namespace vespry
