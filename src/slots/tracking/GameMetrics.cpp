/*
 * Reads each figure from the persistence singleton at the moment it is asked for and keeps nothing
 * of its own. The numeric getters need a profile player, even the friend and neighbour counts,
 * which come from persistence itself. The fan flag and the connector are passed on whether or not
 * there is a player.
 */
#include "slots/tracking/GameMetrics.h"

#include "slots/flow/PersistenceFacade.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/PowerupDefinition.h"

namespace vespry {
namespace {

const PersistenceFacade& persistence() {
    return PersistenceFacade::getInstance();
}

const ProfilePlayer* player() {
    return persistence().getProfilePlayer();
}

} // namespace

IExternalConnector* GameMetrics::getExternalConnector() const {
    return persistence().getExternalConnector();
}

bool GameMetrics::getIsFan() const {
    return persistence().getIsFan();
}

int GameMetrics::getLevel() const {
    return player() ? player()->getXPLevel() : 0;
}

int GameMetrics::getGameCurrency(const MetricText& product) const {
    // The product only decides whether there is an answer: any known power-up yields the same
    // getPowerupsTotal, an absent or unknown one 0.
    return player() && product && findDef<PowerupDefinition>(*product) ? player()->getPowerupsTotal() : 0;
}

int GameMetrics::getFriendsCount() const {
    return player() ? persistence().getFriendsCount() : 0;
}

int GameMetrics::getApplicationFriendsCount() const {
    return player() ? persistence().getAppFriendsCount() : 0;
}

int GameMetrics::getNeigthborsCount() const {
    return player() ? persistence().getNeighboursCount() : 0;
}

int GameMetrics::getPremiumCurrency() const {
    return player() ? toInt(player()->getCoins()) : 0;
}

} // namespace vespry
