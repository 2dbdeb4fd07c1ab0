/*
 * Converts between JSON text and `Value` through the document type of nlohmann::json, in its
 * ordered form. Both directions walk the tree recursively.
 */
#include "base/Json.h"

#include "base/Numbers.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vespry::Json {
namespace {

using Document = nlohmann::ordered_json;

Value fromDocument(const Document& document) {
    if (document.is_boolean())
        return document.get<bool>();
    // Integers become doubles too, so beyond 2^53 they can lose their last digits.
    if (document.is_number())
        return document.get<double>();
    if (document.is_string())
        return document.get<std::string>();
    if (document.is_array()) {
        ValueList list;
        for (const auto& item : document)
            list.push_back(fromDocument(item));
        return list;
    }
    if (document.is_object()) {
        ValueMap map;
        for (const auto& [key, item] : document.items())
            map.set(key, fromDocument(item));
        return map;
    }
    return {};
}

Document toDocument(const Value& value) {
    if (value.isBool())
        return value.truthy();
    if (value.isNumber()) {
        const std::int64_t whole = value.toInt64();
        // 3.0 survives the round trip through an integer and is written as 3; 2.5 does not and
        // stays 2.5.
        return static_cast<double>(whole) == value.toNumber() ? Document(whole) : Document(value.toNumber());
    }
    if (value.isText())
        return value.toText();
    if (value.isList()) {
        auto list = Document::array();
        for (const auto& item : value.list())
            list.push_back(toDocument(item));
        return list;
    }
    if (value.isMap()) {
        auto map = Document::object();
        for (const auto& [key, item] : value.map())
            map[key] = toDocument(item);
        return map;
    }
    return nullptr;
}

} // namespace

std::optional<Value> parse(std::string_view text) {
    bool tooDeep = false;
    const auto keep = [&](int depth, Document::parse_event_t, Document&) {
        tooDeep = tooDeep || depth > MAX_DEPTH;
        // Returning false only makes the parser discard that value. The flag is remembered so that
        // the whole document is refused, not returned with a part cut out.
        return !tooDeep;
    };
    const auto document = Document::parse(text, keep, /*allow_exceptions=*/false);
    if (tooDeep || document.is_discarded())
        return std::nullopt;
    // The text `null` thus gives an optional that holds an empty `Value`, which differs from the
    // nothing of a failed parse.
    return std::optional<Value>(std::in_place, fromDocument(document));
}

std::string write(const Value& value) {
    // `replace` puts the Unicode replacement character in place of invalid UTF-8, where the
    // default handler would throw.
    return toDocument(value).dump(-1, ' ', false, Document::error_handler_t::replace);
}

} // namespace vespry::Json
