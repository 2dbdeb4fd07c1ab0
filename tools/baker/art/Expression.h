#pragma once

#include "baker/art/Functions.h"

#include <string>
#include <string_view>

namespace vespry::baker {

class Scope;

/// Replaces every `{expression}` in `text` by its value. Throws std::invalid_argument for one that has none.
std::string interpolate(std::string_view text, const Scope& scope, Dice& dice);

} // namespace vespry::baker
