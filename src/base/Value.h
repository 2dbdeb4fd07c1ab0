#pragma once

#include "base/Object.h"
#include "base/OrderedMap.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace vespry {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = OrderedMap<Value>;

/// A dynamic value for payloads, start parameters and JSON: none, a Boolean, a number, a text, a list, a map or a
/// shared object. Reading never throws: what is absent or of another kind reads as none, false, NaN, 0 or empty.
///
///     Value spin = ValueMap{{"bet", 20}, {"rows", ValueList{1, 0, 2}}};
///     int firstRow = spin["rows"][0].toInt();
class Value {
public:
    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Value(std::nullptr_t);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(ValueList list);
    Value(ValueMap map);

    /// Booleans stay Booleans; whole numbers and enumerators become numbers. Pointers are refused.
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) Value(T value) : Value() {
        if constexpr (std::is_same_v<T, bool>)
            mData.emplace<bool>(value);
        else
            mData.emplace<double>(static_cast<double>(value));
    }

    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    /// A null pointer gives none.
    template <class T>
    Value(std::shared_ptr<T> object) : Value() {
        using Stored = StoredAs<T>;
        if (object) {
            mData.emplace<Shared>(Shared{
                std::shared_ptr<Stored>(std::const_pointer_cast<std::remove_const_t<T>>(object)), &typeid(Stored)});
        }
    }

    bool isNone() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isMap() const;
    bool isObject() const;

    /// False for none, false, 0, NaN and the empty text.
    bool truthy() const;
    /// A Boolean gives 0 or 1 and a text is read by `parseNumber`; none and containers give NaN.
    double toNumber() const;
    /// `toNumber`, with `fallback` in place of NaN.
    double toNumber(double fallback) const;
    int toInt() const;
    std::int64_t toInt64() const;
    /// Numbers in their shortest form, "true" or "false", containers as JSON; none and objects give "".
    std::string toText() const;
    /// `toText`, but none stays none.
    std::optional<std::string> toOptionalText() const;

    /// The text itself, without a copy; null for anything else.
    const std::string* findText() const { return std::get_if<std::string>(&mData); }
    std::string* findText() { return std::get_if<std::string>(&mData); }

    /// The items of a list; empty for anything else.
    const ValueList& list() const;
    /// The entries of a map; empty for anything else.
    const ValueMap& map() const;

    /// The shared object if it is a `T` (or, for an `Object`, derives from it); else null.
    template <class T>
    std::shared_ptr<T> as() const {
        using Stored = StoredAs<T>;
        const auto* shared = std::get_if<Shared>(&mData);
        if (!shared || *shared->type != typeid(Stored))
            return nullptr;
        auto stored = std::static_pointer_cast<Stored>(shared->pointer);
        if constexpr (std::is_base_of_v<Object, T>)
            return std::dynamic_pointer_cast<T>(stored);
        else
            return stored;
    }

    /// A map's entry, or none.
    const Value& operator[](std::string_view key) const;
    /// A list's item, or none.
    const Value& operator[](std::size_t index) const;
    const Value& operator[](int index) const;
    bool has(std::string_view key) const;

    /// For writing: anything that is not a list or map yet becomes an empty one first.
    ValueList& editList();
    ValueMap& editMap();
    void set(std::string_view key, Value value);
    void push(Value value);

    /// Equal in kind and content; objects by identity.
    bool operator==(const Value& other) const;

private:
    template <class T>
    using StoredAs = std::conditional_t<std::is_base_of_v<Object, T>, Object, std::remove_const_t<T>>;

    struct Shared {
        std::shared_ptr<void> pointer;
        const std::type_info* type;

        bool operator==(const Shared& other) const { return pointer == other.pointer; }
    };

    std::variant<std::monostate, bool, double, std::string, ValueList, ValueMap, Shared> mData;
};

/// Writes the value as JSON.
std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace vespry
