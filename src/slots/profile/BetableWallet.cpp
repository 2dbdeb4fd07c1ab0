/*
 * Parses the kept answer anew on each call; a missing or unreadable one counts as no wallet and
 * gives 0.
 */
#include "slots/profile/BetableWallet.h"

#include "base/Json.h"
#include "core/config/Config.h"

namespace vespry {

double BetableWallet::balance() const {
    const Value wallet = Json::parse(text.value_or("")).value_or(Value());
    if (!wallet["sandbox"].truthy() && !wallet["real"].truthy())
        return 0;
    return wallet[Config::BETABLE_GAME_ECONOMY_MODE]["balance"].toNumber(0);
}

} // namespace vespry
