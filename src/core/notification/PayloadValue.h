/*
 * Converts typed values to payload entries with from() and back with to(), the branch being chosen
 * at compile time. A Point becomes a map, a std::function a shared object, and a vector a list
 * converted item by item, so vectors can be nested. What from() has no branch for goes to the
 * constructor of Value.
 */
#pragma once

#include "base/Geometry.h"
#include "base/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// How typed things are kept in a payload's entries. Whatever is absent or of another kind reads as the type's empty
/// value: false, 0, NaN, no text, no object.
namespace vespry::PayloadValue {

template <class T, template <class...> class Template>
inline constexpr bool IS = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IS<Template<Arguments...>, Template> = true;

// nullptr is ruled out by name, as it could pass for a const char*.
template <class T>
inline constexpr bool IS_TEXT = std::is_convertible_v<const T&, std::string_view> && !std::is_null_pointer_v<T>;

template <class T>
Value from(const T& typed) {
    if constexpr (std::is_same_v<T, Point>) {
        return ValueMap{{"x", typed.x}, {"y", typed.y}};
    } else if constexpr (IS<T, std::function>) {
        // An empty function is stored as a null pointer, which to() turns back into an empty
        // function.
        return typed ? std::make_shared<T>(typed) : nullptr;
    } else if constexpr (IS<T, std::vector>) {
        ValueList list;
        for (const auto& item : typed)
            list.push_back(from(item));
        return list;
    } else {
        return Value(typed);
    }
}

template <class T>
T to(const Value& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.truthy();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // The cast does not check the range: -1 read as std::uint32_t gives 4294967295.
        return static_cast<T>(value.toInt64());
    } else if constexpr (std::is_same_v<T, double>) {
        return value.toNumber();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.toText();
    } else if constexpr (std::is_same_v<T, Point>) {
        // A missing coordinate reads as 0, not as the NaN that a lone double gives.
        return {value["x"].toNumber(0), value["y"].toNumber(0)};
    } else if constexpr (IS<T, std::shared_ptr>) {
        return value.as<typename T::element_type>();
    } else if constexpr (IS<T, std::function>) {
        const auto callback = value.as<T>();
        return callback ? *callback : nullptr;
    } else {
        static_assert(IS<T, std::vector>, "A payload cannot hold this type");
        T list;
        for (const Value& item : value.list())
            list.push_back(to<typename T::value_type>(item));
        return list;
    }
}

} // namespace vespry::PayloadValue
