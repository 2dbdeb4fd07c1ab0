#pragma once

#include "baker/common/XmlFile.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace vespry::baker {

/// The templates and definitions that one source can draw with: the kit's, those of the parts files that it `uses`,
/// and its own. A later one replaces an earlier one of the same name, which is how a theme restyles shared parts.
class Library {
public:
    Library(const Path& assets, const XmlFile& source);

    /// These two answer with an empty node when there is none.
    pugi::xml_node findTemplate(const std::string& name) const;
    pugi::xml_node findDefinition(const std::string& id) const;

    /// The `set` elements at the top of the kit and the parts files, in the order in which they apply.
    const std::vector<pugi::xml_node>& settings() const { return mSettings; }

private:
    void addShared(const Path& file);
    void addUsedBy(const XmlFile& file);
    void addContentsOf(const XmlFile& file);

    Path mPartsFolder;
    std::list<XmlFile> mSharedFiles;
    std::map<std::string, pugi::xml_node> mTemplates;
    std::map<std::string, pugi::xml_node> mDefinitions;
    std::vector<pugi::xml_node> mSettings;
};

} // namespace vespry::baker
