/*
 * Hands out the single `VibrationControllerImpl` as its base class, which callers use.
 */
#include "services/vibration/VibrationController.h"

#include "services/vibration/VibrationControllerImpl.h"

namespace vespry {

VibrationController& VibrationController::getInstance() {
    return Singleton<VibrationControllerImpl>::getInstance();
}

} // namespace vespry
