/*
 * Converts between XML text and a tree of `XmlNode` values, with pugixml doing the parsing and the
 * printing. Reading goes from `parse` into the recursive `readElement`, writing from `write` into
 * the recursive `appendElement`. Both copy the strings, so a result doesn't depend on the pugixml
 * document, which is gone when the call returns. Mixed content loses its order: an element's text
 * is gathered in one string and written before its children.
 */
#include "base/Xml.h"

#include "base/Numbers.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>

namespace vespry {
namespace {

/// Deeper documents are refused, so that one from outside cannot exhaust the stack.
constexpr int MAX_DEPTH = 64;

// The root has depth 0, so 65 nested levels pass and the 66th throws.
XmlNode readElement(pugi::xml_node element, std::string_view source, int depth) {
    if (depth > MAX_DEPTH)
        throw XmlError(fmt::format("{}: elements are nested too deeply", source));
    XmlNode node{.name = element.name()};
    for (const auto attribute : element.attributes())
        node.attributes.set(attribute.name(), attribute.value());
    // With the default parse options comments are dropped, which leaves text and CDATA for the
    // second branch: "a", an element and "c" give the text "ac" and one child.
    for (const auto child : element.children()) {
        if (child.type() == pugi::node_element)
            node.children.push_back(readElement(child, source, depth + 1));
        else
            node.text += child.value();
    }
    return node;
}

void appendElement(pugi::xml_node parent, const XmlNode& node) {
    auto element = parent.append_child(node.name.c_str());
    for (const auto& [key, value] : node.attributes)
        element.append_attribute(key.c_str()) = value.c_str();
    // Text set after the children would land behind them, and setting an empty one would still add
    // a text node.
    if (!node.text.empty())
        element.text() = node.text.c_str();
    for (const auto& child : node.children)
        appendElement(element, child);
}

} // namespace

std::string XmlNode::attribute(std::string_view key, std::string_view fallback) const {
    const auto* value = attributes.find(key);
    return value ? *value : std::string(fallback);
}

std::optional<std::string> XmlNode::findAttribute(std::string_view key) const {
    const auto* value = attributes.find(key);
    return value ? std::optional(*value) : std::nullopt;
}

double XmlNode::number(std::string_view key, double fallback) const {
    const auto* value = attributes.find(key);
    return value ? parseNumber(*value) : fallback;
}

// The pointer leads into `children` and is invalid once that vector changes or the node is gone.
const XmlNode* XmlNode::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlNode::name);
    return found == children.end() ? nullptr : &*found;
}

std::vector<const XmlNode*> XmlNode::childrenNamed(std::string_view childName) const {
    std::vector<const XmlNode*> found;
    for (const auto& each : children) {
        if (each.name == childName)
            found.push_back(&each);
    }
    return found;
}

XmlNode Xml::parse(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw XmlError(fmt::format("{}, line {}: {}", source, line, result.description()));
    }
    return readElement(document.document_element(), source, 0);
}

std::string Xml::write(const XmlNode& root) {
    pugi::xml_document document;
    appendElement(document.root(), root);
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    return out.str();
}

} // namespace vespry
