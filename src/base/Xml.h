#pragma once

#include "base/OrderedMap.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// A document that is not well-formed, or that lacks what its reader needs. The text names the document.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An XML element with its attributes, its own text and its child elements, all in document order.
struct XmlNode {
    std::string name;
    OrderedMap<std::string> attributes;
    std::string text;
    std::vector<XmlNode> children;

    bool has(std::string_view key) const { return attributes.contains(key); }
    std::string attribute(std::string_view key, std::string_view fallback = "") const;
    std::optional<std::string> findAttribute(std::string_view key) const;
    /// `fallback` when the attribute is absent; NaN when it is not a number.
    double number(std::string_view key, double fallback = 0) const;

    /// The first child of that name, or null.
    const XmlNode* child(std::string_view childName) const;
    std::vector<const XmlNode*> childrenNamed(std::string_view childName) const;
};

namespace Xml {

/// The root element. Throws an `XmlError` that names `source` and the line.
XmlNode parse(std::string_view text, std::string_view source);

std::string write(const XmlNode& root);

} // namespace Xml
} // namespace vespry
