#include "core/notification/CIngameNotificationData.h"

namespace vespry {

void CIngameNotificationData::dispose() {
    CNotificationData::dispose();
    mButtonCustomParams.clear();
}

void CIngameNotificationData::setDefaults() {
    layout = "auto_size";
    openEffect = 1;
    closeEffect = 1;
    closeButtonActive = false;
    delay = 0;
}

} // namespace vespry
