/*
 * Reads a rules XML file into a table of RulesEntry by sku and turns attributes into checked
 * values. The typed getters all go through text, and each number from the file through toNumber,
 * so their failures end in reject with the same form of message.
 */
#include "server/rules/RulesFile.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "server/ServerError.h"
#include "server/storage/DataDirectory.h"

#include <cmath>
#include <fmt/format.h>

namespace vespry::server {

std::string RulesEntry::text(std::string_view key, std::optional<std::string_view> fallback) const {
    expect(fallback || has(key), fmt::format("has no \"{}\"", key));
    return mNode.attribute(key, fallback.value_or(""));
}

// A fallback is returned as it is, without the checks that a value from the file passes.
double RulesEntry::number(std::string_view key, std::optional<double> fallback) const {
    return fallback && !has(key) ? *fallback : toNumber(key, text(key));
}

int RulesEntry::whole(std::string_view key, std::optional<double> fallback) const {
    return toInt(number(key, fallback));
}

std::vector<std::string> RulesEntry::list(std::string_view key) const {
    return has(key) ? split(text(key), ",") : std::vector<std::string>{};
}

std::vector<double> RulesEntry::numbers(std::string_view key) const {
    std::vector<double> values;
    for (const std::string& item : list(key))
        values.push_back(toNumber(key, item));
    return values;
}

// The item "factor:2" gives {"factor", 2}.
std::vector<std::pair<std::string, double>> RulesEntry::pairs(std::string_view key) const {
    std::vector<std::pair<std::string, double>> values;
    for (const std::string& item : list(key)) {
        const auto halves = split(item, ":");
        values.emplace_back(halves.front(), toNumber(key, halves.back()));
    }
    return values;
}

void RulesEntry::expect(bool condition, std::string_view complaint) const {
    if (!condition)
        reject(complaint);
}

void RulesEntry::reject(std::string_view complaint) const {
    throw ServerError(fmt::format("{}: \"{}\" {}", mFile, sku(), complaint));
}

// Callers rely on this for the lower bound and check only upper ones. NaN needs isfinite, since it
// does not compare as below 0.
double RulesEntry::toNumber(std::string_view key, std::string_view text) const {
    const double value = parseNumber(text);
    if (!std::isfinite(value) || value < 0)
        expect(false, fmt::format("has a bad number in \"{}\"", key));
    return value;
}

XmlNode readXmlFile(const std::filesystem::path& file) {
    try {
        return Xml::parse(readFile(file), file.string());
    } catch (const XmlError& error) {
        // Callers then meet one type of exception for bad content.
        throw ServerError(error.what());
    }
}

RulesFile readRulesFile(const std::filesystem::path& folder, std::string_view name) {
    const std::string fileName = fmt::format("{}.xml", name);
    RulesFile entries;
    for (XmlNode& node : readXmlFile(folder / fileName).children) {
        // The sku is copied out first, because the node is then moved into the entry.
        const std::string sku = node.attribute("sku");
        if (!entries.contains(sku))
            entries.set(sku, RulesEntry(fileName, std::move(node)));
    }
    return entries;
}

} // namespace vespry::server
