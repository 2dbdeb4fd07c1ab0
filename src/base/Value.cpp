/*
 * Holds one value of several kinds in a variant and reads it leniently: a reader that meets the
 * wrong kind converts it or gives an empty result instead of failing. Editing is different, as
 * `editList` and `editMap` turn the value into the kind they need. The number readers all go
 * through `toNumber`, and the keyed and indexed look-ups through `map` and `list`.
 */
#include "base/Value.h"

#include "base/Json.h"
#include "base/Numbers.h"

#include <cmath>
#include <ostream>

namespace vespry {
namespace {

template <class T, class Variant>
const T& heldOrEmpty(const Variant& data) {
    // One shared empty object per type, so that a reference can be returned even when the kind
    // does not match.
    static const T EMPTY;
    const T* held = std::get_if<T>(&data);
    return held ? *held : EMPTY;
}

template <class T, class Variant>
T& heldOrNew(Variant& data) {
    // A value of another kind is discarded: `push` on a text drops the text and starts a list.
    T* held = std::get_if<T>(&data);
    return held ? *held : data.template emplace<T>();
}

} // namespace

// Out of line, so that not every file that passes a value around compiles the variant's machinery.
Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both go through a temporary, as `other` may be a part of this value.
Value& Value::operator=(const Value& other) {
    // If the copying throws, this value has not been touched yet.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // The source may be an element of this value's own list. Moving it out first keeps its content
    // alive when the assignment below destroys that list.
    auto data = std::move(other.mData);
    mData = std::move(data);
    return *this;
}

Value::Value(std::nullptr_t) {}
Value::Value(double number) : mData(number) {}
// Building a std::string from a null pointer is undefined, so null gives a default value instead.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : mData(std::string(text)) {}
Value::Value(std::string text) : mData(std::move(text)) {}
Value::Value(ValueList list) : mData(std::in_place_type<ValueList>, std::move(list)) {}
Value::Value(ValueMap map) : mData(std::in_place_type<ValueMap>, std::move(map)) {}

bool Value::isNone() const {
    return std::holds_alternative<std::monostate>(mData);
}

bool Value::isBool() const {
    return std::holds_alternative<bool>(mData);
}

bool Value::isNumber() const {
    return std::holds_alternative<double>(mData);
}

bool Value::isText() const {
    return std::holds_alternative<std::string>(mData);
}

bool Value::isList() const {
    return std::holds_alternative<ValueList>(mData);
}

bool Value::isMap() const {
    return std::holds_alternative<ValueMap>(mData);
}

bool Value::isObject() const {
    return std::holds_alternative<Shared>(mData);
}

// NaN counts as false, because the fallback turns it into 0. Text is judged by length alone, so
// "0" is true, and so are an empty list and an empty map.
bool Value::truthy() const {
    if (isBool() || isNumber())
        return toNumber(0) != 0;
    if (isText())
        return !std::get<std::string>(mData).empty();
    return !isNone();
}

double Value::toNumber() const {
    if (const auto* number = std::get_if<double>(&mData))
        return *number;
    if (const auto* flag = std::get_if<bool>(&mData))
        return *flag ? 1 : 0;
    // Empty text gives 0 here and not NaN, so `toNumber(5)` of it is 0, not 5.
    if (const auto* text = std::get_if<std::string>(&mData))
        return parseNumber(*text);
    return NOT_A_NUMBER;
}

double Value::toNumber(double fallback) const {
    const double number = toNumber();
    return std::isnan(number) ? fallback : number;
}

int Value::toInt() const {
    // The qualified name is needed, as the member hides the free function. What has no number
    // arrives as NaN and gives 0.
    return vespry::toInt(toNumber());
}

std::int64_t Value::toInt64() const {
    return vespry::toInt64(toNumber());
}

std::string Value::toText() const {
    if (const auto* text = std::get_if<std::string>(&mData))
        return *text;
    if (const auto* number = std::get_if<double>(&mData))
        return numberToText(*number);
    // Flags, lists and maps are written as JSON; text has been returned above without quotes.
    return isNone() || isObject() ? "" : Json::write(*this);
}

std::optional<std::string> Value::toOptionalText() const {
    // Only none gives no text; an object gives an empty one.
    return isNone() ? std::nullopt : std::optional(toText());
}

const ValueList& Value::list() const {
    return heldOrEmpty<ValueList>(mData);
}

const ValueMap& Value::map() const {
    return heldOrEmpty<ValueMap>(mData);
}

const Value& Value::operator[](std::string_view key) const {
    // A missing key or a value that is no map gives an empty value, so look-ups can be chained:
    // `v["a"]["b"]` needs no check in between.
    return map().get(key);
}

const Value& Value::operator[](std::size_t index) const {
    static const Value NONE;
    return index < list().size() ? list()[index] : NONE;
}

const Value& Value::operator[](int index) const {
    // A negative index turns into a huge unsigned one, lies past the end of the list and gives the
    // empty value.
    return (*this)[static_cast<std::size_t>(index)];
}

bool Value::has(std::string_view key) const {
    return map().contains(key);
}

ValueList& Value::editList() {
    return heldOrNew<ValueList>(mData);
}

ValueMap& Value::editMap() {
    return heldOrNew<ValueMap>(mData);
}

void Value::set(std::string_view key, Value value) {
    // `value` is a copy made before the edit, so a value can be stored inside itself.
    editMap().set(key, std::move(value));
}

void Value::push(Value value) {
    editList().push_back(std::move(value));
}

bool Value::operator==(const Value& other) const {
    // The kinds must match as well: the number 1 equals neither the text "1" nor true. NaN is
    // unequal even to itself.
    return mData == other.mData;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << Json::write(value);
}

} // namespace vespry
