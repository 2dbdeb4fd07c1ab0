/*
 * Stores, copies and prints the entries of a payload while reusing the memory of its strings.
 * dispose moves long keys and texts into mSpareTexts, and recycledText takes them out again when
 * entries are next written. Keys get there through entry, texts through set.
 */
#include "core/notification/CNotificationData.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fmt/core.h>
#include <memory>
#include <typeinfo>
#include <utility>

namespace vespry {

namespace {

// Limits the number of strings each payload holds back, not their length.
constexpr std::size_t MAX_SPARE_TEXTS = 16;

/// A text up to this length lies inside its string and needs no memory of its own.
std::size_t inPlaceCapacity() {
    return std::string().capacity();
}

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    // Demangling yields null on failure, and then the raw name is used.
    // "vespry::CFeedNotificationData" becomes "CFeedNotificationData"; without a colon, rfind
    // gives npos, which plus one is 0, so the whole name stays.
    const std::string qualified = readable ? readable.get() : type.name();
    return qualified.substr(qualified.rfind(':') + 1);
}

} // namespace

void CNotificationData::dispose() {
    const auto keep = [this](std::string* text) {
        if (text && text->capacity() > inPlaceCapacity() && mSpareTexts.size() < MAX_SPARE_TEXTS)
            mSpareTexts.push_back(std::move(*text));
    };
    // Keys and texts are moved out of the live entries, so the map must be cleared right after.
    for (auto& [key, value] : values) {
        keep(&key);
        keep(value.findText());
    }
    values.clear();
    name.reset();
    description.reset();
}

void CNotificationData::clone(const CNotificationData& other) {
    // Without this check, cloning a payload onto itself would dispose the source before it is
    // copied.
    if (&other != this) {
        dispose();
        merge(other);
    }
}

void CNotificationData::merge(const CNotificationData& other) {
    // Name and description are overwritten even when the other payload has none.
    name = other.name;
    description = other.description;
    for (const auto& [key, value] : other.values) {
        if (const std::string* text = value.findText())
            set(key, *text);
        else
            set(key, value);
    }
}

Value& CNotificationData::entry(std::string_view key) {
    if (!values.contains(key))
        values.append(recycledText(key), {});
    return values[key];
}

std::string CNotificationData::recycledText(std::string_view text) {
    std::string recycled;
    // If 15 characters fit in place, a text of 20 takes a spare and one of 10 leaves the spares
    // for longer texts.
    if (text.size() > inPlaceCapacity() && !mSpareTexts.empty()) {
        recycled = std::move(mSpareTexts.back());
        mSpareTexts.pop_back();
    }
    recycled.assign(text);
    return recycled;
}

std::string CNotificationData::getTraceString() const {
    std::string text = fmt::format("CNotificationData of type {}:\n\tname = {}\n\tdescription = {}\n",
                                   className(typeid(*this)), name.value_or("null"), description.value_or("null"));
    for (const auto& [key, value] : values)
        text += fmt::format("\tvalues[{}] = {}\n", key,
                            value.isObject() ? "[object]" : value.toOptionalText().value_or("null"));
    return text;
}

} // namespace vespry
