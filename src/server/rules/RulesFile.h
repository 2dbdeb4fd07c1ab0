#pragma once

#include "base/OrderedMap.h"
#include "base/Xml.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry::server {

/// One `Definition` element. What is missing or malformed throws a `ServerError` that names the file and the sku.
class RulesEntry {
public:
    RulesEntry() = default;
    RulesEntry(std::string file, XmlNode node) : mFile(std::move(file)), mNode(std::move(node)) {}

    std::string sku() const { return mNode.attribute("sku"); }
    const OrderedMap<std::string>& attributes() const { return mNode.attributes; }
    bool has(std::string_view key) const { return mNode.has(key); }

    /// Without a fallback the attribute is required.
    std::string text(std::string_view key, std::optional<std::string_view> fallback = {}) const;
    double number(std::string_view key, std::optional<double> fallback = {}) const;
    int whole(std::string_view key, std::optional<double> fallback = {}) const;

    /// Items separated by ","; none when the attribute is absent.
    std::vector<std::string> list(std::string_view key) const;
    std::vector<double> numbers(std::string_view key) const;
    /// Items of the form "name:number".
    std::vector<std::pair<std::string, double>> pairs(std::string_view key) const;

    /// The entry of another table that this one refers to.
    template <class T>
    const T& refer(const OrderedMap<T>& table, const std::string& sku) const {
        const T* entry = table.find(sku);
        if (!entry)
            reject("refers to the unknown \"" + sku + "\"");
        return *entry;
    }

    void expect(bool condition, std::string_view complaint) const;
    [[noreturn]] void reject(std::string_view complaint) const;

private:
    double toNumber(std::string_view key, std::string_view text) const;

    std::string mFile;
    XmlNode mNode;
};

/// The entries of a rules file by sku. Of two with one sku the first counts, as in the client.
using RulesFile = OrderedMap<RulesEntry>;

/// Throws a `ServerError` that names the file.
XmlNode readXmlFile(const std::filesystem::path& file);
RulesFile readRulesFile(const std::filesystem::path& folder, std::string_view name);

} // namespace vespry::server
