/*
 * Answers what an element or attribute name means to the drawing tools, and walks pugixml trees to
 * list elements and find dangling references. The walk leaves out the root itself, so ids and
 * references in the root's own attributes do not count.
 */
#include "baker/art/Markup.h"

#include <cctype>

namespace vespry::baker {

namespace {

// Puts each element before its children and skips text and comments. The result is a list made
// beforehand, so a caller may add nodes to the tree while going through it.
void collectElements(pugi::xml_node parent, std::vector<pugi::xml_node>& elements) {
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element)
            continue;
        elements.push_back(child);
        collectElements(child, elements);
    }
}

} // namespace

bool isDrawingElement(std::string_view name) {
    static const std::set<std::string_view> NAMES{
        "circle",   "clipPath",       "defs", "ellipse", "filter", "g",    "glyph",   "illustration",
        "letters",  "linearGradient", "line", "marker",  "mask",   "path", "pattern", "polygon",
        "polyline", "radialGradient", "rect", "stop",    "svg",    "use"};
    return NAMES.contains(name) || isFilterPrimitive(name);
}

bool isFilterPrimitive(std::string_view name) {
    // "feBlend" passes, while "fe" and "feed" do not. The cast is needed because std::isupper is
    // undefined for negative characters.
    return name.size() > 2 && name.starts_with("fe") && std::isupper(static_cast<unsigned char>(name[2]));
}

bool isGroupAttribute(std::string_view name) {
    static const std::set<std::string_view> NAMES{"at",      "rotate", "scale",     "flip", "transform",
                                                  "opacity", "filter", "clip-path", "mask", "style"};
    return NAMES.contains(name);
}

std::vector<pugi::xml_node> elementsBelow(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    collectElements(root, elements);
    return elements;
}

std::set<std::string> undefinedIdsIn(pugi::xml_node root) {
    constexpr std::string_view URL = "url(#";
    std::set<std::string> used;
    std::set<std::string> defined;
    for (const pugi::xml_node element : elementsBelow(root)) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            const std::string_view value = attribute.value();
            if (name == "id")
                defined.emplace(value);
            else if (name == "href" && value.starts_with('#'))
                used.emplace(value.substr(1));
            for (size_t at = value.find(URL); at != std::string_view::npos; at = value.find(URL, at)) {
                // Steps past the opening, which also moves the next search on: "url(#a) url(#b)"
                // yields both a and b.
                at += URL.size();
                used.emplace(value.substr(at, value.find(')', at) - at));
            }
        }
    }
    // Compared only after the whole walk, so an id may be defined later in the document than it is
    // used.
    std::erase_if(used, [&](const std::string& id) { return defined.contains(id); });
    return used;
}

} // namespace vespry::baker
