#pragma once

#include "base/Value.h"

#include <functional>
#include <string>
#include <vector>

/// Conversions between the game's containers and dynamic values. What is not a map counts as an empty one.
namespace vespry::PKDataUtils {

Value DictionaryToObject(const ValueMap& map);
/// A map that holds element i under `keyOf(i)`.
Value VectorToObject(const std::vector<int>& numbers, const std::function<std::string(int index)>& keyOf);
ValueList VectorToArray(const std::vector<std::string>& texts);
ValueList dictionaryToArray(const Value& map);
/// Shallow: shared objects stay shared.
ValueMap cloneDictionary(const Value& map);

} // namespace vespry::PKDataUtils
