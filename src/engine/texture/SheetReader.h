#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string_view>

namespace vespry {

class Texture;
struct XmlNode;

/// Reads the description of an atlas or a font: measures in pixels of a page come out as points, and whatever is wrong
/// becomes an XmlError that names the file.
class SheetReader {
public:
    SheetReader(const Texture* page, std::string_view fileName);

    [[noreturn]] void fail(std::string_view problem) const;

    const XmlNode& child(const XmlNode& parent, std::string_view name) const;
    /// Without a fallback the attribute must be there.
    double number(const XmlNode& node, std::string_view key, std::optional<double> fallback = std::nullopt) const;
    double length(const XmlNode& node, std::string_view key, std::optional<double> fallback = std::nullopt) const;
    /// The node's x, y, width and height, which must lie on the page.
    Rect region(const XmlNode& node) const;

private:
    const Texture* mPage;
    std::string_view mFileName;
};

} // namespace vespry
