/*
 * Unregisters a dying receiver from its centers, the last in the list first, until none is left.
 */
#include "core/notification/INotifyReceiver.h"

#include "core/notification/CMessageCenter.h"

namespace vespry {

INotifyReceiver::~INotifyReceiver() {
    while (!mRegisteredWith.empty()) {
        mRegisteredWith.back()->removeNotifyReceiver(*this);
    }
}

} // namespace vespry
