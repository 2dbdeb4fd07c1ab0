#include "core/utils/PKDataUtils.h"

namespace vespry::PKDataUtils {

Value DictionaryToObject(const ValueMap& map) {
    return map;
}

Value VectorToObject(const std::vector<int>& numbers, const std::function<std::string(int index)>& keyOf) {
    ValueMap object;
    int index = 0;
    for (const int number : numbers)
        object.set(keyOf(index++), number);
    return object;
}

ValueList VectorToArray(const std::vector<std::string>& texts) {
    return ValueList(texts.begin(), texts.end());
}

ValueList dictionaryToArray(const Value& map) {
    ValueList values;
    for (const auto& [key, value] : map.map())
        values.push_back(value);
    return values;
}

ValueMap cloneDictionary(const Value& map) {
    return map.map();
}

} // namespace vespry::PKDataUtils
