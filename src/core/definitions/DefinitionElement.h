#pragma once

#include "base/OrderedMap.h"
#include "base/Xml.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// One `Definition` element of a rules file. Each `read` stores an attribute in a field and leaves the field alone
/// when the attribute is absent, which is what lets an override name only the values that it changes.
class DefinitionElement {
public:
    explicit DefinitionElement(const XmlNode& node) : mNode(node) {}

    const XmlNode& node() const { return mNode; }

    void read(std::string_view key, std::string& field) const;
    void read(std::string_view key, std::optional<std::string>& field) const;
    /// What is not a number gives NaN.
    void read(std::string_view key, double& field) const;
    /// What is not a number gives 0, and a fraction is cut off.
    void read(std::string_view key, int& field) const;
    /// A colour.
    void read(std::string_view key, std::uint32_t& field) const;
    void read(std::string_view key, std::vector<std::string>& field) const;
    void read(std::string_view key, std::vector<int>& field) const;
    /// True for exactly `trueText`.
    void readFlag(std::string_view key, std::string_view trueText, bool& field) const;
    /// Merges "key:value" pairs into the map; a pair without ":" has no value.
    void readPairs(std::string_view key, std::string_view separator,
                   OrderedMap<std::optional<std::string>>& field) const;

    /// The items of a list attribute; none when it is absent.
    std::vector<std::string> items(std::string_view key, std::string_view separator = ",") const;

private:
    const XmlNode& mNode;
};

} // namespace vespry
