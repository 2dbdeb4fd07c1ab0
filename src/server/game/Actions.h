#pragma once

#include "base/Value.h"
#include "server/game/Arguments.h"
#include "server/game/Turn.h"

/// The game actions. Each changes the turn's player and returns its answer, or throws a `ProtocolError`.
namespace vespry::server::Actions {

// At a machine
ValueMap zero(Turn& turn, const Arguments& args);
ValueMap spin(Turn& turn, const Arguments& args);
ValueMap usePowerup(Turn& turn, const Arguments& args);
ValueMap endBonusGame(Turn& turn, const Arguments& args);
ValueMap jackpots(Turn& turn, const Arguments& args);

// The profile
ValueMap profile(Turn& turn, const Arguments& args);
ValueMap setFlag(Turn& turn, const Arguments& args);
ValueMap completeTutorial(Turn& turn, const Arguments& args);
ValueMap levelUp(Turn& turn, const Arguments& args);
ValueMap addFeed(Turn& turn, const Arguments& args);

// Rewards and purchases
ValueMap collectBonus(Turn& turn, const Arguments& args);
ValueMap takeFreeProduct(Turn& turn, const Arguments& args);
ValueMap pendingTransaction(Turn& turn, const Arguments& args);
ValueMap consumeFreeCard(Turn& turn, const Arguments& args);
ValueMap consumePaidCard(Turn& turn, const Arguments& args);
ValueMap skipFreeCard(Turn& turn, const Arguments& args);
ValueMap refundSuiteCash(Turn& turn, const Arguments& args);

bool isFreeCardDue(const Turn& turn);

} // namespace vespry::server::Actions
