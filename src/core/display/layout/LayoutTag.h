#pragma once

#include "base/Geometry.h"
#include "base/Xml.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vespry {

/// Checked access to the attributes of one tag of a layout file. It remembers which ones were asked for, so that the
/// rest can be refused. Every error names the file and the tag.
class LayoutTag {
public:
    LayoutTag(const XmlNode& node, const std::string& fileName) : mNode(node), mFileName(fileName) {}

    const XmlNode& node() const { return mNode; }
    bool has(const std::string& key) const { return mNode.has(key); }

    /// Without a fallback an attribute is required.
    std::string text(const std::string& key, std::optional<std::string> fallback = {});
    /// Empty when the attribute is absent.
    std::string choice(const std::string& key, std::initializer_list<std::string> options);
    double number(const std::string& key, std::optional<double> fallback = {});
    Point point(const std::string& key, std::optional<Point> fallback = {});
    /// "#rrggbb"
    std::uint32_t color(const std::string& key, std::optional<std::uint32_t> fallback = {});
    /// Separated by blanks or commas.
    std::vector<std::string> words(const std::string& key);
    /// As many as one of `counts` says.
    std::vector<double> numbers(const std::string& key, std::initializer_list<std::size_t> counts);

    void refuseUnreadAttributes() const;
    [[noreturn]] void fail(const std::string& reason) const;

private:
    const XmlNode& mNode;
    const std::string& mFileName;
    std::set<std::string> mRead;
};

} // namespace vespry
