/*
 * Fetches the profile and the machine's state anew on each call, so callers shouldn't keep the
 * references.
 */
#include "slots/machine/MachineVisit.h"

#include "slots/flow/PersistenceFacade.h"

namespace vespry {

ProfilePlayer& MachineVisit::player() const {
    return *PersistenceFacade::getInstance().getProfilePlayer();
}

MachinePersistence& MachineVisit::state() const {
    return *PersistenceFacade::getInstance().getMachinePersistance();
}

} // namespace vespry
