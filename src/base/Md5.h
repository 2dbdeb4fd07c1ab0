#pragma once

#include <string>
#include <string_view>

namespace vespry {

/// The digest in lower-case hex, as the game and tracking protocols sign with it.
std::string md5Hex(std::string_view bytes);

} // namespace vespry
