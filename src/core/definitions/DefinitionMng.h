#pragma once

#include "base/Numbers.h"
#include "core/definitions/CDefinitionMng.h"
#include "core/definitions/CRulesFacade.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vespry {

/// The manager of the definitions of class `Def`, with typed look-ups. `Def` names its manager's component
/// (`MANAGER`) and its rules file (`RULES_FILE`); a kind that needs nothing more uses this class as it is.
template <class Def>
class DefinitionMng : public CDefinitionMng {
public:
    using Definition = Def;
    using Ptr = std::shared_ptr<const Def>;
    using List = std::vector<Ptr>;

    explicit DefinitionMng(std::vector<std::string> files = {Def::RULES_FILE})
        : CDefinitionMng(Def::MANAGER, std::move(files)) {}

    Ptr getDefBySku(std::string_view sku) const {
        return std::static_pointer_cast<Def>(CDefinitionMng::getDefBySku(sku));
    }

    List getDefs(const Groups& groups = getDefaultGroups()) const {
        List defs;
        for (const auto& def : CDefinitionMng::getDefs(groups))
            defs.push_back(std::static_pointer_cast<Def>(def));
        return defs;
    }

protected:
    std::shared_ptr<PKDef> createDef() const override { return create<Def>(); }

    /// Every registered definition that passes the test, in file order.
    template <class Test>
    List select(Test test) const {
        List defs;
        for (const auto& [sku, def] : defsBySku()) {
            if (test(static_cast<const Def&>(*def)))
                defs.push_back(std::static_pointer_cast<Def>(def));
        }
        return defs;
    }

    /// The first definition of `select`, or null.
    template <class Test>
    Ptr selectFirst(Test test) const {
        const List defs = select(test);
        return defs.empty() ? nullptr : defs.front();
    }

    /// Ascending; definitions with equal keys keep their order.
    template <class Key>
    static List sortedBy(List defs, Key key) {
        std::ranges::stable_sort(
            defs, [&](const Ptr& a, const Ptr& b) { return std::invoke(key, *a) < std::invoke(key, *b); });
        return defs;
    }

    /// Skus that are not numbers count as 0.
    static List sortedByNumericSku(List defs) {
        return sortedBy(std::move(defs), [](const Def& def) { return toInt(parseNumber(def.getSku())); });
    }
};

/// The registered manager of that class: `rules<LevelDefinitionMng>().getDefByXP(xp)`. Throws when there is none.
template <class Mng>
Mng& rules() {
    return dynamic_cast<Mng&>(CRulesFacade::getInstance().requireByName(Mng::Definition::MANAGER));
}

/// The definition of that class and sku, or null: `findDef<MachineDefinition>("000")`.
template <class Def>
std::shared_ptr<const Def> findDef(std::string_view sku) {
    return std::dynamic_pointer_cast<Def>(CRulesFacade::getInstance().getByDefinition(Def::MANAGER, sku));
}

} // namespace vespry
