#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/MachineDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

/// The machines that are on offer on this platform.
class MachineDefinitionMng : public DefinitionMng<MachineDefinition> {
public:
    MachineDefinitionMng() : DefinitionMng({MachineDefinition::RULES_FILE, "machineDefinitions_betable"}) {}

    void addDef(const std::shared_ptr<PKDef>& def) override;

    /// In the lobby's order.
    List getDefsSortByOrder(const Groups& groups = getDefaultGroups()) const {
        return sortedBy(getDefs(groups), &MachineDefinition::getOrder);
    }
    /// By level, then by sku.
    List getDefsSortedByXP() const;
    /// The last machine of that order whose level is at most `level`, or null.
    Ptr getDefByLevel(int level, bool onlyUnlocked = false,
                      const std::vector<std::string>& excludedServices = {}) const;
};

} // namespace vespry
