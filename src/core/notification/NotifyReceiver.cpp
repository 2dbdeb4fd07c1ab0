#include "core/notification/NotifyReceiver.h"

#include "core/notification/CMessageCenter.h"

namespace vespry {

void NotifyReceiver::setMessageCenter(CMessageCenter* center) {
    if (center != nullptr) {
        mMessageCenter = center;
        center->registerNotifyReceiver(*this);
    }
}

void NotifyReceiver::removeMessageCenter() {
    if (mMessageCenter != nullptr) {
        mMessageCenter->removeNotifyReceiver(*this);
        mMessageCenter = nullptr;
    }
}

void NotifyReceiver::sendMessage(Task task, CNotificationData* data) {
    if (mMessageCenter != nullptr) {
        mMessageCenter->sendMessage(task, data);
    }
}

} // namespace vespry
