/*
 * Looks up the player and the machine's state anew at each call; both must exist by then.
 */
#include "slots/controls/Seat.h"

#include "slots/flow/PersistenceFacade.h"

namespace vespry {

ProfilePlayer& Seat::player() {
    return *PersistenceFacade::getInstance().getProfilePlayer();
}

MachinePersistence& Seat::state() {
    return *PersistenceFacade::getInstance().getMachinePersistance();
}

} // namespace vespry
