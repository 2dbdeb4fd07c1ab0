/*
 * Keeps two indexes of plain pointers to managers, one by rules file and one by component name.
 * registerMng fills both, and a manager's destructor calls unregister, so neither is left with a
 * pointer to a freed manager. The look-ups of definitions go through the name index and then ask
 * the manager.
 */
#include "core/definitions/CRulesFacade.h"

#include "core/builder/CBuilder.h"
#include "core/definitions/CDefinitionMng.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>
#include <string>
#include <utility>

namespace vespry {

namespace {

void removeFrom(OrderedMap<CDefinitionMng*>& index, const CDefinitionMng& manager) {
    // Walks a copy, because erasing from the index itself would disturb the loop. A manager with 3
    // files has 3 entries to remove.
    for (const auto& [key, indexed] : OrderedMap(index)) {
        // Matched by pointer, so a name or file that a later manager has taken over stays with
        // that one.
        if (indexed == &manager)
            index.erase(key);
    }
}

} // namespace

void CRulesFacade::registerMng(CDefinitionMng& manager) {
    for (const std::string& file : manager.getDependencyList())
        mIndexByFiles.set(file, &manager);
    mIndexByName.set(manager.getName(), &manager);
}

void CRulesFacade::unregister(const CDefinitionMng& manager) {
    removeFrom(mIndexByFiles, manager);
    removeFrom(mIndexByName, manager);
}

void CRulesFacade::unregisterByName(std::string_view name) {
    if (const CDefinitionMng* manager = getByName(name))
        unregister(*manager);
}

void CRulesFacade::unregisterByFile(std::string_view file) {
    if (const CDefinitionMng* manager = getByFile(file))
        unregister(*manager);
}

void CRulesFacade::destroy() {
    mIndexByFiles.clear();
    mIndexByName.clear();
}

CDefinitionMng& CRulesFacade::requireByName(std::string_view name) const {
    CDefinitionMng* manager = getByName(name);
    if (!manager)
        throw std::logic_error(fmt::format("No rules manager is registered as {}", name));
    return *manager;
}

std::shared_ptr<PKDef> CRulesFacade::getByDefinition(std::string_view name, std::string_view sku) const {
    return requireByName(name).getDefBySku(sku);
}

std::vector<std::shared_ptr<PKDef>> CRulesFacade::getByDefinitionAll(std::string_view sku) const {
    std::vector<std::shared_ptr<PKDef>> defs;
    // The name index is used because a manager with several files would turn up repeatedly in the
    // other.
    for (const auto& [name, manager] : mIndexByName) {
        if (auto def = manager->getDefBySku(sku))
            defs.push_back(std::move(def));
    }
    return defs;
}

bool CRulesFacade::isLoading() const {
    // The build state would not do: every manager is initialised at start, long before it is enabled.
    return std::ranges::any_of(mIndexByName,
                               [](const auto& entry) { return CBuilder::getInstance().isPending(*entry.second); });
}

} // namespace vespry
