/*
 * Gives checked access to the XML of a sheet: a lookup returns a usable value or ends in fail,
 * which throws. The page and the file name are only referred to, so both must outlive the reader.
 */
#include "engine/texture/SheetReader.h"

#include "base/Xml.h"
#include "engine/texture/Texture.h"

#include <fmt/format.h>

#include <cmath>

namespace vespry {

SheetReader::SheetReader(const Texture* page, std::string_view fileName) : mPage(page), mFileName(fileName) {
    if (!page)
        fail("its texture is missing");
}

void SheetReader::fail(std::string_view problem) const {
    throw XmlError(fmt::format("Cannot read {}: {}", mFileName, problem));
}

const XmlNode& SheetReader::child(const XmlNode& parent, std::string_view name) const {
    const XmlNode* found = parent.child(name);
    if (!found)
        fail(fmt::format("<{}> has no <{}>", parent.name, name));
    return *found;
}

double SheetReader::number(const XmlNode& node, std::string_view key, std::optional<double> fallback) const {
    // NaN stands for the lack of a fallback, so a missing attribute fails the same test as one
    // that is not finite.
    const double value = node.number(key, fallback.value_or(std::nan("")));
    if (!std::isfinite(value))
        fail(fmt::format("a <{}> has no number for \"{}\"", node.name, key));
    return value;
}

double SheetReader::length(const XmlNode& node, std::string_view key, std::optional<double> fallback) const {
    // A fallback is already in points and is not divided; an attribute of 64 at a scale of 2 gives
    // 32.
    return fallback && !node.has(key) ? *fallback : number(node, key) / mPage->scale();
}

Rect SheetReader::region(const XmlNode& node) const {
    const Rect area{length(node, "x"), length(node, "y"), length(node, "width"), length(node, "height")};
    // The far edges may pass the page by half a pixel, 0.25 points at a scale of 2, which absorbs
    // rounding.
    const double halfPixel = 0.5 / mPage->scale();
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.right() > mPage->width() + halfPixel ||
        area.bottom() > mPage->height() + halfPixel) {
        fail(fmt::format("the <{}> \"{}\" does not lie on the texture", node.name,
                         node.attribute("name", node.attribute("id"))));
    }
    return area;
}

} // namespace vespry
