#pragma once

#include <string_view>

namespace quillon {

/// The library's own log, written only when the program was started for debugging.
void trace(std::string_view line);

} // namespace quillon
