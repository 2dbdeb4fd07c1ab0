#pragma once

#include "core/display/layout/LayoutElement.h"

#include <string>
#include <string_view>
#include <vector>

/// Reads layout files. It is strict, because a misspelt attribute would otherwise show only as a misplaced picture.
namespace vespry::LayoutReader {

/// The elements in stacking order, with groups and repeats unrolled. Throws an `XmlError` that names the file.
std::vector<LayoutElement> read(const std::string& layoutName, std::string_view xml);

} // namespace vespry::LayoutReader
