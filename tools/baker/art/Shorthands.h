#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>

namespace vespry::baker {

using Attributes = std::map<std::string, std::string>;

/// Removes an attribute and gives its value, or `fallback` if there is none.
std::string take(Attributes& attributes, const std::string& name, const std::string& fallback = "");

/// Turns `box` into `x`, `y`, `width` and `height`.
void spellOutBox(Attributes& attributes);

/// Turns `at`, `rotate`, `scale` and `flip` into a `transform`.
void spellOutPlacement(Attributes& attributes);

/// Turns "@id" into "url(#id)", and a gradient written in place into a definition, which is added to `defs`.
void spellOutPaints(Attributes& attributes, pugi::xml_node defs);

} // namespace vespry::baker
