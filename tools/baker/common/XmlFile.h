#pragma once

#include "baker/common/BakeError.h"
#include "baker/common/Files.h"

#include <pugixml.hpp>

#include <string>

namespace vespry::baker {

/// A well-formed XML source that can say on which line a fault lies.
class XmlFile {
public:
    explicit XmlFile(const Path& file) : XmlFile(file, readFile(file)) {}
    XmlFile(Path file, std::string content);

    const Path& path() const { return mPath; }
    pugi::xml_node root() const { return mDocument.document_element(); }
    bool holds(pugi::xml_node node) const { return node.root() == mDocument; }

    BakeError errorAt(pugi::xml_node node, const std::string& problem) const;

private:
    BakeError errorAt(ptrdiff_t offset, const std::string& problem) const;

    Path mPath;
    std::string mContent;
    pugi::xml_document mDocument;
};

std::string toText(const pugi::xml_node& node, unsigned format = pugi::format_indent);

/// Sets an attribute, whether the node has it already or not.
void setAttribute(pugi::xml_node node, const std::string& name, const std::string& value);

} // namespace vespry::baker
