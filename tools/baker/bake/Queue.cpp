/*
 * Builds the loader's XML document, with the resolutions at its head and a tree of groups and
 * assets below. `add` walks down the tree and makes the groups that are missing.
 */
#include "baker/bake/Queue.h"

#include "baker/common/XmlFile.h"

#include <set>
#include <stdexcept>

namespace vespry::baker {

namespace {

constexpr int MASTER_WIDTH = 480;
constexpr int MASTER_HEIGHT = 320;

/// Empty where the loader knows the type by the extension.
std::string typeOf(const Path& file) {
    // So .png gets no type, .ogg gets SOUND, and others such as .pex get TEXT.
    static const std::set<std::string> KNOWN{".txt", ".json", ".xml", ".png", ".jpg"};
    if (KNOWN.contains(file.extension()))
        return "";
    return file.extension() == ".ogg" ? "SOUND" : "TEXT";
}

} // namespace

Queue::Queue() {
    pugi::xml_node loader = mDocument.append_child("loader");
    loader.append_attribute("preventCache") = false;
    pugi::xml_node config = loader.append_child("config");
    // Density 1 gives 480 by 320 and is the native one; density 2 gives 960 by 640.
    for (const auto& [extension, density] : RESOLUTIONS) {
        pugi::xml_node resolution = config.append_child("resolution");
        resolution.append_attribute("width") = MASTER_WIDTH * density;
        resolution.append_attribute("height") = MASTER_HEIGHT * density;
        resolution.append_attribute("extension") = extension;
        resolution.append_attribute("isNative") = density == 1;
    }
}

void Queue::add(const std::vector<std::string>& groups, const std::string& id, const Path& file,
                const std::string& type) {
    pugi::xml_node parent = mDocument.document_element();
    // Holds `parent` by reference, so it checks and appends at whatever level the walk has
    // reached. Groups and assets share the ids of a level: an asset cannot take the name of a
    // group beside it.
    const auto append = [&parent](const char* kind, const std::string& childId) {
        if (parent.find_child_by_attribute("id", childId.c_str()))
            throw std::invalid_argument("the name \"" + childId + "\" is used twice");
        pugi::xml_node child = parent.append_child(kind);
        setAttribute(child, "id", childId);
        return child;
    };
    for (const std::string& group : groups) {
        const pugi::xml_node known = parent.find_child_by_attribute("group", "id", group.c_str());
        parent = known ? known : append("group", group);
    }
    const pugi::xml_node asset = append("asset", id);
    setAttribute(asset, "src", file);
    // A type from the caller wins over the one told by the extension.
    if (const std::string known = type.empty() ? typeOf(file) : type; !known.empty())
        setAttribute(asset, "type", known);
}

std::string Queue::text() const {
    return toText(mDocument);
}

} // namespace vespry::baker
