#include "core/notification/CNotificationData.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fmt/core.h>
#include <memory>
#include <typeinfo>

namespace vespry {

namespace {

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string qualified = readable ? readable.get() : type.name();
    return qualified.substr(qualified.rfind(':') + 1);
}

} // namespace

void CNotificationData::dispose() {
    values.clear();
    name.reset();
    description.reset();
}

void CNotificationData::clone(const CNotificationData& other) {
    if (&other != this) {
        dispose();
        merge(other);
    }
}

void CNotificationData::merge(const CNotificationData& other) {
    name = other.name;
    description = other.description;
    for (const auto& [key, value] : other.values)
        values.set(key, value);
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
