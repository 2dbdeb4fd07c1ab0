/*
 * Loads definitions from rules files and answers look-ups by sku and by group. The build steps
 * clear the old definitions, read one file each, then sort and build the definitions and emit
 * rulesLoaded. The sku map and the group lists share the same objects, so addDef and removeDef
 * change both. The look-ups with a condition work on a copy that getDefs puts together.
 */
#include "core/definitions/CDefinitionMng.h"

#include "base/Strings.h"
#include "core/definitions/CRulesFacade.h"
#include "core/utils/PKDebug.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace vespry {

namespace {

void reportAssert(const std::string& text) {
    PKDebug::traceCh(PKDebug::CHANNEL_TOOLKIT, "ERROR in PKDefMng." + text);
}

// Compares addresses, so another definition with the same sku does not match. The test refers to
// def and must not outlive it.
auto isSame(const PKDef& def) {
    return [&def](const std::shared_ptr<PKDef>& other) { return other.get() == &def; };
}

} // namespace

CDefinitionMng::CDefinitionMng(std::string name, std::vector<std::string> files, Groups typeSkus)
    : CComponent(std::move(name)), mFileList(std::move(files)), mTypeSkus(std::move(typeSkus)) {
    // Gives each file a group, since the read steps index both lists with the same number. With 3
    // files and one name, the second and third files get the default group; surplus names are cut
    // off.
    mTypeSkus.resize(mFileList.size(), PKDef::GROUP_KEY_DEFAULT);
}

CDefinitionMng::~CDefinitionMng() {
    // The facade may already be gone when a manager is freed, so it is used only if it exists.
    if (CRulesFacade* facade = CRulesFacade::findInstance())
        facade->unregister(*this);
}

TokenList CDefinitionMng::getTokenList() {
    TokenList steps;
    steps.add().then([this] { clearDefs(); });
    for (std::size_t i = 0; i < mFileList.size(); ++i) {
        // The index is captured by copy, because the step outlives the loop variable.
        steps.add().needs(mFileList[i]).then([this, i](CBuildToken& token) {
            readFile(token.file(mFileList[i]), mTypeSkus[i]);
        });
    }
    steps.add().then([this] {
        buildDefs();
        // Comes after buildDefs, so listeners get sorted and built definitions; the customizer
        // applies its kept overrides at this point.
        CRulesFacade::getInstance().rulesLoaded.emit(*this);
    });
    return steps;
}

void CDefinitionMng::addDef(const std::shared_ptr<PKDef>& def) {
    if (mDefsBySku.contains(def->getSku())) {
        reportAssert(fmt::format("addDef(): definition <{}> already registered", def->getSku()));
        return;
    }
    mDefsBySku.set(def->getSku(), def);
    for (const std::string& group : def->getGroups())
        mDefsByGroup[group].push_back(def);
}

void CDefinitionMng::removeDef(const PKDef& def) {
    if (!mDefsBySku.erase(def.getSku())) {
        reportAssert(fmt::format("removeDef(): definition <{}> not found", def.getSku()));
        return;
    }
    for (const std::string& group : def.getGroups()) {
        DefList& list = mDefsByGroup[group];
        if (const auto entry = std::ranges::find_if(list, isSame(def)); entry != list.end())
            list.erase(entry);
        else
            reportAssert(fmt::format("removeDef(): definition <{}> not found in group {}", def.getSku(), group));
    }
}

CDefinitionMng::DefList CDefinitionMng::getDefs(const Groups& groups) const {
    DefList defs;
    // A definition that is in two of the requested groups appears twice, and getDefsCount counts
    // it twice.
    for (const std::string& group : groups) {
        const DefList& list = mDefsByGroup.get(group);
        defs.insert(defs.end(), list.begin(), list.end());
    }
    return defs;
}

int CDefinitionMng::getDefsCount(const Groups& groups) const {
    return static_cast<int>(getDefs(groups).size());
}

std::string CDefinitionMng::getGroupsFromDef(const PKDef& def) const {
    std::string names;
    for (const auto& [group, list] : mDefsByGroup) {
        if (std::ranges::any_of(list, isSame(def)))
            names += group + ",";
    }
    return names;
}

CDefinitionMng::DefList CDefinitionMng::getDefsWithCondition(const DefTest& condition, const Groups& groups,
                                                             const DefTest& filter) const {
    DefList defs = getDefs(groups);
    // An empty filter lets every definition through to the condition.
    std::erase_if(defs, [&](const auto& def) { return (filter && !filter(*def)) || !condition(*def); });
    return defs;
}

CDefinitionMng::DefList CDefinitionMng::getItemsByLevel(int level, const Groups& groups, const DefTest& filter) const {
    return getDefsWithCondition([&](const PKDef& def) { return checkLevel(def, level); }, groups, filter);
}

void CDefinitionMng::clearDefs() {
    mDefsBySku.clear();
    mDefsByGroup.clear();
}

void CDefinitionMng::buildDefs() {
    if (sortIsNeeded()) {
        // The sort is stable, so definitions that compare as equal stay in file order. The sku map
        // is not sorted.
        for (auto& [group, list] : mDefsByGroup)
            std::ranges::stable_sort(list,
                                     [this](const auto& a, const auto& b) { return sortCompareFunction(*a, *b) < 0; });
    }
    for (const auto& [sku, def] : mDefsBySku) {
        // Set before build(), so that build() can already use the type.
        def->setTypeId(typeIdOf(*def));
        def->build();
    }
}

int CDefinitionMng::sortCompareFunction(const PKDef& a, const PKDef& b) const {
    // buildDefs tests for a negative result: levels 2 and 5 give -1, levels 5 and 2 give 1, and
    // equal levels are left to the hook.
    if (a.getLevel() == b.getLevel())
        return sortCompareSameLevelFunction(a, b);
    return a.getLevel() < b.getLevel() ? -1 : 1;
}

void CDefinitionMng::readFile(const XmlNode& root, const std::string& group) {
    for (const XmlNode* node : root.childrenNamed("Definition")) {
        const auto def = createDefNeedsXML() ? createDefFromXML(*node) : createDef();
        // An element that fromXml refuses is left out without a report.
        if (def->fromXml(*node, group))
            addDef(def);
    }
}

int CDefinitionMng::typeIdOf(const PKDef& def) const {
    // Searches from the end, so the last matching group wins: with the groups main and extra, a
    // definition in both gets type 1, not 0.
    for (int type = static_cast<int>(mTypeSkus.size()) - 1; type >= 0; --type) {
        if (def.belongsToGroup(mTypeSkus[type]))
            return type;
    }
    reportAssert(fmt::format("doDoBuild(): <-1> is not a valid type in <{}> for definition <{}>", join(mTypeSkus, ","),
                             def.getSku()));
    // The definition stays registered and is still built, with -1 as its type.
    return -1;
}

} // namespace vespry
