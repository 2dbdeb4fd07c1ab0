/*
 * Parses XML while keeping the source text, so that a fault found by the parser or later by a
 * caller can be turned from an offset into a line number; two helpers print a node and set an
 * attribute.
 */
#include "baker/common/XmlFile.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace vespry::baker {

XmlFile::XmlFile(Path file, std::string content) : mPath(std::move(file)), mContent(std::move(content)) {
    // load_buffer parses a copy, so the line breaks in mContent stay as they were for errorAt to
    // count.
    if (const pugi::xml_parse_result result = mDocument.load_buffer(mContent.data(), mContent.size()); !result)
        throw errorAt(result.offset, result.description());
}

BakeError XmlFile::errorAt(pugi::xml_node node, const std::string& problem) const {
    return errorAt(node.offset_debug(), problem);
}

BakeError XmlFile::errorAt(ptrdiff_t offset, const std::string& problem) const {
    const auto end = mContent.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(mContent));
    return {mPath.string() + ":" + std::to_string(std::count(mContent.begin(), end, '\n') + 1), problem};
}

std::string toText(const pugi::xml_node& node, unsigned format) {
    std::ostringstream text;
    node.print(text, "  ", format);
    return text.str();
}

void setAttribute(pugi::xml_node node, const std::string& name, const std::string& value) {
    pugi::xml_attribute attribute = node.attribute(name.c_str());
    (attribute ? attribute : node.append_attribute(name.c_str())).set_value(value.c_str());
}

} // namespace vespry::baker
