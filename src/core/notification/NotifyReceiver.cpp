/*
 * Ties a receiver to one center and sends through it; a center that has died counts as none, since
 * messageCenter() asks the lifetime watch first.
 */
#include "core/notification/NotifyReceiver.h"

#include "core/notification/CMessageCenter.h"

namespace vespry {

void NotifyReceiver::setMessageCenter(CMessageCenter* center) {
    if (center != nullptr) {
        mMessageCenter = center;
        mCenterWatch = center->lifetime().watch();
        center->registerNotifyReceiver(*this);
    }
}

void NotifyReceiver::removeMessageCenter() {
    if (CMessageCenter* center = messageCenter())
        center->removeNotifyReceiver(*this);
    // Cleared even when the center is already gone, so no stale pointer stays behind.
    mMessageCenter = nullptr;
}

void NotifyReceiver::sendMessage(Task task, CNotificationData* data) {
    if (CMessageCenter* center = messageCenter())
        center->sendMessage(task, data);
}

} // namespace vespry
