#pragma once

#include "core/definitions/DefinitionMng.h"
#include "slots/rules/PrizeDefinition.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// The pay tables: the game's own, whose rows have no service, and that of the real-money machines.
class PrizeDefinitionMng : public DefinitionMng<PrizeDefinition> {
public:
    using Service = std::optional<std::string>;

    /// Two parallel lists, from the most occurrences to the fewest.
    struct SymbolPrizes {
        std::vector<int> occurrences;
        std::vector<int> prizes;
    };

    PrizeDefinitionMng();

    /// 0 when no row matches.
    double getPrizeByTypeAndOccurrences(std::string_view type, int occurrences, const Service& service = {}) const;
    /// 0 when no row matches.
    int getPrizeBySymbolAndOccurrences(int symbol, int occurrences, const Service& service = {}) const;
    SymbolPrizes getAllPrizesBySymbol(int symbol, const Service& service = {}) const;
};

} // namespace vespry
