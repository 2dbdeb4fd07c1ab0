#pragma once

#include <pugixml.hpp>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vespry::baker {

/// Whether the Renderer knows the element. It would skip any other without a word, so a typing error must not reach it.
bool isDrawingElement(std::string_view name);
bool isFilterPrimitive(std::string_view name);

/// Whether a template's call may give the attribute without the template asking for it, to place or fade the whole.
bool isGroupAttribute(std::string_view name);

/// In document order.
std::vector<pugi::xml_node> elementsBelow(pugi::xml_node root);

/// The ids that are referred to below `root`, but that no element there has.
std::set<std::string> undefinedIdsIn(pugi::xml_node root);

} // namespace vespry::baker
