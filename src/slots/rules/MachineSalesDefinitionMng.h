#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/MachineSalesDefinition.h"

#include <memory>
#include <string_view>

namespace vespry {

/// The early-unlock offers, also indexed by machine.
class MachineSalesDefinitionMng : public DefinitionMng<MachineSalesDefinition> {
public:
    void addDef(const std::shared_ptr<PKDef>& def) override;
    void removeDef(const PKDef& def) override;

    /// The first offer that was read for the machine, or null.
    Ptr getDefByMachineSku(std::string_view machineSku) const { return mDefsByMachineSku.get(machineSku); }
    /// The cheapest first.
    List getDefsSortByValue(const Groups& groups = getDefaultGroups()) const {
        return sortedBy(getDefs(groups), &MachineSalesDefinition::getDollars);
    }

protected:
    void clearDefs() override;

private:
    OrderedMap<Ptr> mDefsByMachineSku;
};

} // namespace vespry
