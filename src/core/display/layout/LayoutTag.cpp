/*
 * Converts the attributes of a tag to typed values and throws on what doesn't fit. The getters end
 * in `text`, which notes the key as read; `refuseUnreadAttributes` compares those notes with the
 * tag's real attributes, so it belongs after the last getter.
 */
#include "core/display/layout/LayoutTag.h"

#include "base/Numbers.h"
#include "base/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace vespry {

std::string LayoutTag::text(const std::string& key, std::optional<std::string> fallback) {
    mRead.insert(key);
    if (!has(key) && !fallback)
        fail(fmt::format("\"{}\" is missing", key));
    return mNode.attribute(key, fallback.value_or(""));
}

std::string LayoutTag::choice(const std::string& key, std::initializer_list<std::string> options) {
    // An absent attribute gives an empty string, but one that is written out as empty fails unless
    // the options include it.
    std::string chosen = text(key, "");
    if (has(key) && std::ranges::find(options, chosen) == options.end())
        fail(fmt::format("\"{}\" must be one of {}", key, join(options, ", ")));
    return chosen;
}

double LayoutTag::number(const std::string& key, std::optional<double> fallback) {
    return fallback && !has(key) ? *fallback : numbers(key, {1})[0];
}

Point LayoutTag::point(const std::string& key, std::optional<Point> fallback) {
    if (fallback && !has(key))
        return *fallback;
    const std::vector<double> values = numbers(key, {2});
    return {values[0], values[1]};
}

std::uint32_t LayoutTag::color(const std::string& key, std::optional<std::uint32_t> fallback) {
    if (fallback && !has(key))
        return *fallback;
    constexpr std::string_view FORM = "#rrggbb";
    const std::string value = text(key);
    // The length is tested first, so an empty value never gets as far as the look at its first
    // character.
    if (value.size() != FORM.size() || value[0] != '#' ||
        value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        fail(fmt::format("\"{}\" must have the form {}", key, FORM));
    // "#ff8000" is parsed as "0xff8000".
    return static_cast<std::uint32_t>(parseNumber("0x" + value.substr(1)));
}

std::vector<std::string> LayoutTag::words(const std::string& key) {
    std::vector<std::string> found = split(replaceAll(text(key), ",", " "), " ");
    // A comma followed by a blank leaves an empty piece between them: "1, 2" splits into "1", ""
    // and "2".
    std::erase(found, "");
    return found;
}

std::vector<double> LayoutTag::numbers(const std::string& key, std::initializer_list<std::size_t> counts) {
    std::vector<double> values;
    for (const std::string& word : words(key)) {
        values.push_back(parseNumber(word));
        // Refuses infinities as well as values that are not numbers, so callers can calculate with
        // the result unchecked.
        if (!std::isfinite(values.back()))
            fail(fmt::format("\"{}\" in \"{}\" is not a number", word, key));
    }
    // This makes indexing by the callers valid: after counts of {2}, entries 0 and 1 exist. The
    // message names the largest count allowed.
    if (std::ranges::find(counts, values.size()) == counts.end())
        fail(fmt::format("\"{}\" takes {} numbers, not {}", key, std::max(counts), values.size()));
    return values;
}

void LayoutTag::refuseUnreadAttributes() const {
    for (const auto& [key, value] : mNode.attributes) {
        if (!mRead.contains(key))
            fail(fmt::format("\"{}\" does not belong here", key));
    }
}

void LayoutTag::fail(const std::string& reason) const {
    const std::string name = has("name") ? fmt::format(" name=\"{}\"", mNode.attribute("name")) : "";
    throw XmlError(fmt::format("{}: <{}{}>: {}", mFileName, mNode.name, name, reason));
}

} // namespace vespry
