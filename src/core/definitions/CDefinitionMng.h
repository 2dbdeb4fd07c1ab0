#pragma once

#include "base/OrderedMap.h"
#include "core/component/CComponent.h"
#include "core/definitions/PKDef.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// The component that owns one kind of definition. It reads its rules files, one in each build step, and keeps the
/// definitions by sku and by group. The game's managers derive from the typed `DefinitionMng`.
class CDefinitionMng : public CComponent {
public:
    using Groups = std::vector<std::string>;
    using DefList = std::vector<std::shared_ptr<PKDef>>;
    using DefTest = std::function<bool(const PKDef&)>;

    /// `typeSkus` names a group for each file; without it, every file is of the default group.
    CDefinitionMng(std::string name, std::vector<std::string> files, Groups typeSkus = {});
    ~CDefinitionMng() override;

    static Groups getDefaultGroups() { return {PKDef::GROUP_KEY_DEFAULT}; }

    TokenList getTokenList() override;
    std::vector<std::string> getDependencyList() const override { return mFileList; }

    /// The first definition of a sku stays; a later one is dropped.
    virtual void addDef(const std::shared_ptr<PKDef>& def);
    virtual void removeDef(const PKDef& def);

    std::shared_ptr<PKDef> getDefBySku(std::string_view sku) const { return mDefsBySku.get(sku); }
    /// Group after group, each by level and then in file order.
    DefList getDefs(const Groups& groups = getDefaultGroups()) const;
    int getDefsCount(const Groups& groups = getDefaultGroups()) const;
    /// The groups that list the definition, each followed by ",".
    std::string getGroupsFromDef(const PKDef& def) const;
    /// The condition is only asked about definitions that pass the filter.
    DefList getDefsWithCondition(const DefTest& condition, const Groups& groups = getDefaultGroups(),
                                 const DefTest& filter = {}) const;
    DefList getItemsByLevel(int level, const Groups& groups = getDefaultGroups(), const DefTest& filter = {}) const;

protected:
    void extendedInit() override {}
    void extendedUpdate(int) override {}
    void extendedUnbuild() override { clearDefs(); }

    virtual void clearDefs();
    virtual void buildDefs();
    virtual std::shared_ptr<PKDef> createDef() const { return create<PKDef>(); }
    /// For a manager that picks the class from the element; used when `createDefNeedsXML` is true.
    virtual std::shared_ptr<PKDef> createDefFromXML(const XmlNode&) const { return createDef(); }
    virtual bool createDefNeedsXML() const { return false; }
    virtual bool checkLevel(const PKDef& def, int level) const { return def.getLevel() == level; }
    virtual bool sortIsNeeded() const { return true; }
    virtual int sortCompareFunction(const PKDef& a, const PKDef& b) const;
    virtual int sortCompareSameLevelFunction(const PKDef&, const PKDef&) const { return 0; }

    /// Every registered definition, in file order.
    const OrderedMap<std::shared_ptr<PKDef>>& defsBySku() const { return mDefsBySku; }

private:
    void readFile(const XmlNode& root, const std::string& group);
    int typeIdOf(const PKDef& def) const;

    std::vector<std::string> mFileList;
    Groups mTypeSkus;
    OrderedMap<std::shared_ptr<PKDef>> mDefsBySku;
    OrderedMap<DefList> mDefsByGroup;
};

} // namespace vespry
