/*
 * Stores the moment of readiness in server time, so nothing has to tick. The period is read on
 * resuming or restarting and must be set before.
 */
#include "slots/profile/CollectTimer.h"

#include "slots/flow/PersistenceFacade.h"

#include <algorithm>
#include <cmath>

namespace vespry {

namespace {

double now() {
    return PersistenceFacade::getInstance().getServerDate();
}

} // namespace

void CollectTimer::resume(const Value& timeSinceLastCollect) {
    const double elapsed = timeSinceLastCollect.toNumber();
    // With a period of 60000, 45000 elapsed leaves 15000.
    mReadyAt = std::isnan(elapsed) ? 0 : now() + mPeriod - elapsed;
}

void CollectTimer::restart() {
    mReadyAt = now() + mPeriod;
}

double CollectTimer::countdown() const {
    return std::max(mReadyAt - now(), 0.0);
}

} // namespace vespry
