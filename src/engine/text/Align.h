/*
 * Horizontal and vertical alignment as separate types, so neither converts to the other.
 */
#pragma once

namespace vespry {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

} // namespace vespry
