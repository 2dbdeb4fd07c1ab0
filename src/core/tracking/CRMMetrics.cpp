/*
 * Writes the five currency figures into a map under the quillon parameter names, zeros included;
 * real currency has a change but no balance.
 */
#include "core/tracking/CRMMetrics.h"

#include "quillon/Constants.h"

namespace vespry {

void CurrencyChange::writeTo(ValueMap& params) const {
    using namespace quillon::PARAMS;
    params.set(GAME_CURRENCY_DELTA, gameCurrencyDelta);
    params.set(GAME_CURRENCY_BALANCE, gameCurrencyBalance);
    params.set(PAID_CURRENCY_DELTA, paidCurrencyDelta);
    params.set(PAID_CURRENCY_BALANCE, paidCurrencyBalance);
    params.set(REAL_CURRENCY_DELTA, realCurrencyDelta);
}

} // namespace vespry
