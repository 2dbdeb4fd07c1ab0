/*
 * Adds to the shared payload the cleanup of its button parameters and the defaults that the pool
 * writes each time it hands one out.
 */
#include "core/notification/CIngameNotificationData.h"

#include "core/popup/CPopup.h"

namespace vespry {

void CIngameNotificationData::dispose() {
    CNotificationData::dispose();
    mButtonCustomParams.clear();
}

void CIngameNotificationData::setDefaults() {
    layout = CPopup::LAYOUT_AUTO_SIZE;
    openEffect = CPopup::OPEN_EFFECT_SCALE;
    closeEffect = CPopup::CLOSE_EFFECT_SCALE;
    closeButtonActive = false;
    delay = 0;
}

} // namespace vespry
