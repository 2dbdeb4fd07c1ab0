#pragma once

#include <string>
#include <string_view>

namespace vespry::Utf8 {

/// What a malformed byte decodes to.
inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes the first character off `text`, which must not be empty.
char32_t takeFirst(std::string_view& text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// In characters.
std::size_t length(std::string_view text);

} // namespace vespry::Utf8
