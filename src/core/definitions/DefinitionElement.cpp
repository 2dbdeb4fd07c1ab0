/*
 * Converts the attributes of one element to the types of the fields that receive them. The string
 * and number reads pass the field's present value as the fallback, so an absent attribute writes
 * it back; the other reads test for the attribute or get no items.
 */
#include "core/definitions/DefinitionElement.h"

#include "base/Numbers.h"
#include "base/Strings.h"

namespace vespry {

void DefinitionElement::read(std::string_view key, std::string& field) const {
    field = mNode.attribute(key, field);
}

void DefinitionElement::read(std::string_view key, std::optional<std::string>& field) const {
    if (mNode.has(key))
        field = mNode.attribute(key);
}

void DefinitionElement::read(std::string_view key, double& field) const {
    field = mNode.number(key, field);
}

void DefinitionElement::read(std::string_view key, int& field) const {
    field = toInt(mNode.number(key, field));
}

void DefinitionElement::read(std::string_view key, std::uint32_t& field) const {
    // Goes through 64 bits, because a colour such as 0xFFFFFFFF is 4294967295, too large for an
    // int.
    field = static_cast<std::uint32_t>(toInt64(mNode.number(key, field)));
}

void DefinitionElement::read(std::string_view key, std::vector<std::string>& field) const {
    // Without this test an absent attribute would empty the field, since items() then gives an
    // empty list.
    if (mNode.has(key))
        field = items(key);
}

void DefinitionElement::read(std::string_view key, std::vector<int>& field) const {
    if (!mNode.has(key))
        return;
    field.clear();
    for (const std::string& item : items(key))
        field.push_back(toInt(parseNumber(item)));
}

void DefinitionElement::readFlag(std::string_view key, std::string_view trueText, bool& field) const {
    // An attribute with any other text sets the flag to false.
    if (mNode.has(key))
        field = mNode.attribute(key) == trueText;
}

void DefinitionElement::readPairs(std::string_view key, std::string_view separator,
                                  OrderedMap<std::optional<std::string>>& field) const {
    for (const std::string& pair : items(key, separator)) {
        // With "," as the separator, "a:1,,b" skips the empty piece, gives a the value 1 and
        // leaves b without one.
        if (pair.empty())
            continue;
        const std::vector<std::string> parts = split(pair, ":");
        field.set(parts[0], parts.size() > 1 ? std::optional(parts[1]) : std::nullopt);
    }
}

std::vector<std::string> DefinitionElement::items(std::string_view key, std::string_view separator) const {
    return mNode.has(key) ? split(mNode.attribute(key), separator) : std::vector<std::string>();
}

} // namespace vespry
