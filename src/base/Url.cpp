/*
 * Percent-encodes and decodes text byte by byte, and builds and reads queries on top of that.
 * `writeQuery` encodes before it joins and `parseQuery` splits before it decodes, so a "&" or "="
 * inside a name or value survives the round trip.
 */
#include "base/Url.h"

#include "base/Strings.h"

#include <charconv>
#include <fmt/format.h>

namespace vespry::Url {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

std::string encode(std::string_view text, std::string_view keep) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c) || keep.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character `i + 1` equals the size, which substr still allows; the result is
        // then empty and fails the length test.
        const auto digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // Both digits must be read: "%4G" stops after the "4", so the "%" is kept and the rest
        // follows as plain text.
        if (text[i] == '%' && digits.size() == 2 &&
            std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr == digits.data() + 2) {
            decoded += static_cast<char>(byte);
            // Skips the two digits; the loop's own step skips the "%".
            i += digits.size();
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string writeQuery(const Variables& variables) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : variables)
        pairs.push_back(encode(name) + "=" + encode(value));
    return join(pairs, "&");
}

Variables parseQuery(std::string_view query) {
    Variables variables;
    for (const std::string& pair : split(query, "&")) {
        // Splitting an empty query gives one empty item, which must not become a variable.
        // "a=1&&b=2" likewise gives two.
        if (pair.empty())
            continue;
        // Only the first "=" separates: "a=b=c" has the value "b=c". Without one, substr up to
        // npos takes the whole pair as the name, and the value is empty.
        const auto equals = pair.find('=');
        variables.emplace_back(decode(pair.substr(0, equals)),
                               equals == std::string::npos ? "" : decode(pair.substr(equals + 1)));
    }
    return variables;
}

std::string withQuery(std::string_view address, const Variables& variables) {
    if (variables.empty())
        return std::string(address);
    const char separator = address.find('?') == std::string_view::npos ? '?' : '&';
    return fmt::format("{}{}{}", address, separator, writeQuery(variables));
}

bool isWebAddress(std::string_view address) {
    const std::string lower = toLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

} // namespace vespry::Url
