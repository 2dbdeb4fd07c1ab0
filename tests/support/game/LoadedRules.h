#pragma once

#include "base/Xml.h"
#include "core/definitions/CDefinitionMng.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vespry {

/// The shipped rules, built and registered at once, for a test that does not start the game. It needs a runtime.
///
///     LoadedRules loaded({{"betDefinitions", R"(<Definition sku="bet_0" value="5"/>)"}});
class LoadedRules {
public:
    /// `Definition` elements by file name; they take the place of that file's.
    using Replacements = std::map<std::string, std::string>;

    explicit LoadedRules(const Replacements& replacements = {});

    const std::vector<std::shared_ptr<CDefinitionMng>>& managers() const { return mManagers; }

    static XmlNode shippedFile(const std::string& name);
    /// Registers the manager and runs all of its steps.
    static void build(CDefinitionMng& manager, const Replacements& replacements);
    /// Reads one more element into a definition, as the customizer does.
    static void change(const std::string& file, const std::string& sku, const std::string& attributes);

private:
    std::vector<std::shared_ptr<CDefinitionMng>> mManagers;
};

/// The skus of the definitions, joined by blanks.
template <class List>
std::string skusOf(const List& defs) {
    std::string skus;
    for (const auto& def : defs)
        skus += (skus.empty() ? "" : " ") + def->getSku();
    return skus;
}

} // namespace vespry
