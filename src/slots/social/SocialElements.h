#pragma once

#include "core/display/widgets/ButtonAction.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vespry {

class CLayoutComposer;
class CScrollableContainer;

/// Small parts that the social screens share.
namespace SocialElements {

inline constexpr double BACK_FONT_SIZE = 14;
inline constexpr std::size_t FIRST_NAME_LETTERS = 16;
inline constexpr std::size_t FULL_NAME_LETTERS = 28;

/// Cuts a name that would have to shrink beyond reading, and ends it in "...".
std::string fitName(std::string_view name, std::size_t letters = FIRST_NAME_LETTERS);

/// The button library's `element` with that skin, where `layout` has `place`, and named after that.
std::shared_ptr<CButtonExtended> libraryButton(const std::string& element, const std::string& skin,
                                               const CLayoutComposer& layout, const std::string& place);

/// For a button in a list. It travels with the finger, so a drag that begins on it would end as a press.
ButtonAction unlessDragged(const CScrollableContainer& list, ButtonAction action);

} // namespace SocialElements
} // namespace vespry
