/*
 * Maintains a lookup from machine sku to offer beside the base class's own store.
 */
#include "slots/rules/MachineSalesDefinitionMng.h"

namespace vespry {

void MachineSalesDefinitionMng::addDef(const std::shared_ptr<PKDef>& def) {
    DefinitionMng::addDef(def);
    const auto offer = std::static_pointer_cast<MachineSalesDefinition>(def);
    // The first offer keeps the entry; a later one for the same machine is still passed to the
    // base class.
    if (!mDefsByMachineSku.contains(offer->getMachineSku()))
        mDefsByMachineSku.set(offer->getMachineSku(), offer);
}

void MachineSalesDefinitionMng::removeDef(const PKDef& def) {
    DefinitionMng::removeDef(def);
    mDefsByMachineSku.erase(static_cast<const MachineSalesDefinition&>(def).getMachineSku());
}

void MachineSalesDefinitionMng::clearDefs() {
    DefinitionMng::clearDefs();
    mDefsByMachineSku.clear();
}

} // namespace vespry
