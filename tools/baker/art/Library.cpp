/*
 * Gathers templates, definitions and settings from the kit, the parts files and the source, in
 * that order. Whatever a file uses is added before its own contents, so the user's entry
 * overwrites the used one. The maps hold pugixml handles, not copies, so the source must outlive
 * the library.
 */
#include "baker/art/Library.h"

#include "baker/common/Words.h"

#include <algorithm>

namespace vespry::baker {

namespace {

pugi::xml_node findIn(const std::map<std::string, pugi::xml_node>& nodes, const std::string& key) {
    const auto found = nodes.find(key);
    return found == nodes.end() ? pugi::xml_node() : found->second;
}

} // namespace

Library::Library(const Path& assets, const XmlFile& source) : mPartsFolder(assets / "parts") {
    addShared(assets / "kit.svg");
    addUsedBy(source);
    addContentsOf(source);
}

pugi::xml_node Library::findTemplate(const std::string& name) const {
    return findIn(mTemplates, name);
}

pugi::xml_node Library::findDefinition(const std::string& id) const {
    return findIn(mDefinitions, id);
}

void Library::addShared(const Path& file) {
    // A file enters the list before its own uses are followed, so a shared one loads once and two
    // that use each other do not recurse forever.
    if (std::ranges::find(mSharedFiles, file, &XmlFile::path) != mSharedFiles.end())
        return;
    // The reference must survive the nested calls that append more files, which a list allows and
    // a vector would not.
    const XmlFile& shared = mSharedFiles.emplace_back(file);
    addUsedBy(shared);
    addContentsOf(shared);
    for (const pugi::xml_node setting : shared.root().children("set"))
        mSettings.push_back(setting);
}

void Library::addUsedBy(const XmlFile& file) {
    for (const std::string& name : split(file.root().attribute("uses").value())) {
        const Path parts = mPartsFolder / (name + ".svg");
        if (!std::filesystem::exists(parts))
            throw file.errorAt(file.root(), "there is no " + parts.string());
        addShared(parts);
    }
}

void Library::addContentsOf(const XmlFile& file) {
    for (const pugi::xml_node node : file.root().children("template")) {
        if (!node.attribute("id"))
            throw file.errorAt(node, "a template needs an id");
        mTemplates[node.attribute("id").value()] = node;
    }
    for (const pugi::xml_node defs : file.root().children("defs")) {
        for (const pugi::xml_node node : defs.children())
            mDefinitions[node.attribute("id").value()] = node;
    }
}

} // namespace vespry::baker
