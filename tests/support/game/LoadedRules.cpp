#include "support/game/LoadedRules.h"
#include "core/definitions/CRulesFacade.h"
#include "platform/files/Files.h"
#include "slots/rules/RulesManagers.h"

#include <memory>
#include <string>

namespace vespry {

LoadedRules::LoadedRules(const Replacements& replacements) : mManagers(createRulesManagers()) {
    for (const auto& manager : mManagers)
        build(*manager, replacements);
}

XmlNode LoadedRules::shippedFile(const std::string& name) {
    const auto folder =
        Files::programDirectory() / "../../data" / (name.starts_with("tutorial") ? "tutorial" : "rules");
    return Xml::parse(Files::read(folder / (name + ".xml")), name);
}

void LoadedRules::build(CDefinitionMng& manager, const Replacements& replacements) {
    CRulesFacade::getInstance().registerMng(manager);
    manager.init();
    const TokenList steps = manager.getTokenList();
    for (const auto& token : steps.tokens) {
        for (auto& [name, file] : token->getDependencyOnData()) {
            file = std::make_shared<XmlNode>(
                replacements.contains(name)
                    ? Xml::parse("<Definitions>" + replacements.at(name) + "</Definitions>", name)
                    : shippedFile(name));
        }
        manager.build(*token);
    }
    manager.completeBuild();
}

void LoadedRules::change(const std::string& file, const std::string& sku, const std::string& attributes) {
    const auto def = CRulesFacade::getInstance().getByFile(file)->getDefBySku(sku);
    def->fromXml(Xml::parse("<Definition " + attributes + "/>", file));
}

} // namespace vespry
