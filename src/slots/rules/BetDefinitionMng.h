#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/BetDefinition.h"

#include <string_view>

namespace vespry {

/// The bet ladders. Every list is sorted by value, and is empty when a given sku is unknown.
class BetDefinitionMng : public DefinitionMng<BetDefinition> {
public:
    /// The game's own bets, up to and with that one.
    List getBetsUpTo(std::string_view sku) const;
    List getBetsBetable() const;
    /// Bets of both kinds, the two ends included.
    List getBetsBetween(std::string_view firstSku, std::string_view lastSku) const;

private:
    double wholeValueOf(std::string_view sku) const;
};

} // namespace vespry
