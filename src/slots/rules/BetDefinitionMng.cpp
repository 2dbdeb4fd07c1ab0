/*
 * Selects bets by kind and value and sorts what is left. The limits come as skus and are turned
 * into numbers first; an unknown sku becomes NaN, which fails every comparison and so empties the
 * list.
 */
#include "slots/rules/BetDefinitionMng.h"

#include "base/Numbers.h"

#include <cmath>

namespace vespry {

BetDefinitionMng::List BetDefinitionMng::getBetsUpTo(std::string_view sku) const {
    const double limit = wholeValueOf(sku);
    return sortedBy(select([&](const BetDefinition& bet) { return !bet.isBetable() && bet.getValue() <= limit; }),
                    &BetDefinition::getValue);
}

BetDefinitionMng::List BetDefinitionMng::getBetsBetable() const {
    return sortedBy(select([](const BetDefinition& bet) { return bet.isBetable(); }), &BetDefinition::getValue);
}

BetDefinitionMng::List BetDefinitionMng::getBetsBetween(std::string_view firstSku, std::string_view lastSku) const {
    const double low = wholeValueOf(firstSku);
    const double high = wholeValueOf(lastSku);
    // The ends are not swapped: a first bet of 10 and a last one of 5 give an empty list.
    return sortedBy(select([&](const BetDefinition& bet) { return bet.getValue() >= low && bet.getValue() <= high; }),
                    &BetDefinition::getValue);
}

double BetDefinitionMng::wholeValueOf(std::string_view sku) const {
    const Ptr bet = getDefBySku(sku);
    return bet ? std::trunc(bet->getValue()) : NOT_A_NUMBER;
}

} // namespace vespry
