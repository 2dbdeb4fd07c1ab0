#pragma once

#include "base/OrderedMap.h"
#include "base/Signal.h"
#include "base/Singleton.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vespry {

class CDefinitionMng;
class PKDef;

/// Finds the definition managers by component name and by rules file. It owns none of them; a manager that is freed
/// leaves by itself. For typed access see `rules` and `findDef` in DefinitionMng.h.
class CRulesFacade : public Singleton<CRulesFacade> {
public:
    /// Replaces an earlier manager of the same name or file.
    void registerMng(CDefinitionMng& manager);
    void unregister(const CDefinitionMng& manager);
    void unregisterByName(std::string_view name);
    void unregisterByFile(std::string_view file);
    /// Unregisters every manager.
    void destroy();

    CDefinitionMng* getByName(std::string_view name) const { return mIndexByName.get(name); }
    CDefinitionMng* getByFile(std::string_view file) const { return mIndexByFiles.get(file); }
    /// Throws when no manager has that name.
    CDefinitionMng& requireByName(std::string_view name) const;

    /// Throws when no manager has that name.
    std::shared_ptr<PKDef> getByDefinition(std::string_view name, std::string_view sku) const;
    /// The definitions with that sku in all managers.
    std::vector<std::shared_ptr<PKDef>> getByDefinitionAll(std::string_view sku) const;

    /// Whether a manager has been enabled and is not built yet.
    bool isLoading() const;

    /// A manager has read its files; nobody who waits for it has seen its definitions yet.
    Signal<CDefinitionMng&> rulesLoaded;

private:
    friend class Singleton<CRulesFacade>;
    CRulesFacade() = default;

    OrderedMap<CDefinitionMng*> mIndexByFiles;
    OrderedMap<CDefinitionMng*> mIndexByName;
};

} // namespace vespry
