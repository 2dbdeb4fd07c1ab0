#pragma once

#include "core/display/layout/LayoutElement.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// The look of a pay line: a slim outlined ribbon while it shows the bet, and a glowing tube when it wins.
namespace vespry::PayLineShapes {

inline constexpr std::size_t POINT_COUNT = 7;

/// The drawings `name` and `name_win`, which share one box, and the points "point_1" and so on.
std::vector<LayoutElement> build(const std::string& name, const std::vector<Point>& path, std::uint32_t color);

} // namespace vespry::PayLineShapes
