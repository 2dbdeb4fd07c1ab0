/*
 * Loads the pay tables and looks prizes up by type or by symbol. Every lookup also compares the
 * service, so the rows of one table never answer for another.
 */
#include "slots/rules/PrizeDefinitionMng.h"

#include "base/Numbers.h"
#include "core/config/Config.h"

namespace vespry {

namespace {

// The browser build loads only the game's own table; the others add the betable one.
std::vector<std::string> payTableFiles() {
    if (Config::BROWSER)
        return {PrizeDefinition::RULES_FILE};
    return {PrizeDefinition::RULES_FILE, "prizeDefinitions_betable"};
}

} // namespace

PrizeDefinitionMng::PrizeDefinitionMng() : DefinitionMng(payTableFiles()) {}

double PrizeDefinitionMng::getPrizeByTypeAndOccurrences(std::string_view type, int occurrences,
                                                        const Service& service) const {
    const Ptr match = selectFirst([&](const PrizeDefinition& row) {
        // An empty service equals only another empty one, so the default argument selects just the
        // rows without a service.
        return row.getType() == type && row.getOcurrences() == occurrences && row.getService() == service;
    });
    return match ? match->getPrize() : 0;
}

int PrizeDefinitionMng::getPrizeBySymbolAndOccurrences(int symbol, int occurrences, const Service& service) const {
    const List rows = select([&](const PrizeDefinition& row) {
        return row.getSymbol() == symbol && row.getOcurrences() == occurrences && row.getService() == service;
    });
    // If several rows match, the last one wins here, whereas the lookup by type takes the first.
    // The prize is also converted to an integer.
    return rows.empty() ? 0 : toInt(rows.back()->getPrize());
}

PrizeDefinitionMng::SymbolPrizes PrizeDefinitionMng::getAllPrizesBySymbol(int symbol, const Service& service) const {
    const List rows =
        select([&](const PrizeDefinition& row) { return row.getSymbol() == symbol && row.getService() == service; });
    SymbolPrizes table;
    // Negating the count turns the ascending sort around: 3, 5 and 4 get the keys -3, -5 and -4
    // and come out as 5, 4, 3.
    for (const Ptr& row : sortedBy(rows, [](const PrizeDefinition& each) { return -1.0 * each.getOcurrences(); })) {
        // Both lists grow together, so one index serves for a count and its prize.
        table.occurrences.push_back(row->getOcurrences());
        table.prizes.push_back(toInt(row->getPrize()));
    }
    return table;
}

} // namespace vespry
