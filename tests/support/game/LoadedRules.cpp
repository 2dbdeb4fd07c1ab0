/*
 * Builds all rules managers in one go, feeding them files read directly from the data folder or
 * XML given by the test. The constructor finds an order in which each manager comes after those it
 * refers to, and `build` registers one manager and runs its tokens. `change` works on the
 * registered result, so it must come after.
 */
#include "support/game/LoadedRules.h"
#include "core/definitions/CRulesFacade.h"
#include "platform/files/Files.h"
#include "slots/rules/RulesManagers.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace vespry {

LoadedRules::LoadedRules(const Replacements& replacements) : mManagers(createRulesManagers()) {
    // As in the game, a manager whose definitions refer to another's is built after that one, wherever the two stand
    // in the list.
    std::set<std::string> built;
    const auto canBuild = [&built](CDefinitionMng* manager) {
        // Looks at the tokens of the whole manager, since `build` runs them all in one go. A
        // manager without dependencies is ready at once.
        return std::ranges::all_of(manager->getTokenList().tokens, [&built](const auto& token) {
            return std::ranges::all_of(token->getDependencyOnBuildable(),
                                       [&built](const std::string& name) { return built.contains(name); });
        });
    };
    std::vector<CDefinitionMng*> waiting;
    for (const auto& manager : mManagers)
        waiting.push_back(manager.get());
    while (!waiting.empty()) {
        // Each round starts again from the front of the list. If the list is A, B, C and A refers
        // to B, the order becomes B, A, C.
        const auto next = std::ranges::find_if(waiting, canBuild);
        // Reached when managers refer to each other in a circle, or to a name that no manager has.
        if (next == waiting.end())
            throw std::logic_error("the rules managers wait for each other");
        build(**next, replacements);
        // Must come before the erase, which invalidates `next`.
        built.insert((*next)->getName());
        waiting.erase(next);
    }
}

XmlNode LoadedRules::shippedFile(const std::string& name) {
    // The start of the name picks the folder: "betDefinitions" is read from "rules", a name that
    // begins with "tutorial" from "tutorial".
    const auto folder =
        Files::programDirectory() / "../../data" / (name.starts_with("tutorial") ? "tutorial" : "rules");
    return Xml::parse(Files::read(folder / (name + ".xml")), name);
}

void LoadedRules::build(CDefinitionMng& manager, const Replacements& replacements) {
    CRulesFacade::getInstance().registerMng(manager);
    manager.init();
    const TokenList steps = manager.getTokenList();
    for (const auto& token : steps.tokens) {
        // Assigns through the reference, so that the token itself holds its files before it is
        // built. A replacement stands for the whole file: none of the shipped definitions in it
        // remain.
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
    // The sku must already exist in that file. With `value="5"` the definition reads <Definition
    // value="5"/> on top of what it holds.
    const auto def = CRulesFacade::getInstance().getByFile(file)->getDefBySku(sku);
    def->fromXml(Xml::parse("<Definition " + attributes + "/>", file));
}

} // namespace vespry
