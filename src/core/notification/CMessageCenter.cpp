/*
 * Keeps the links between tasks and receivers on both sides: the bus lists receivers by task, and
 * each receiver lists the buses it is registered with. Both sides have to change together, so that
 * whichever goes first can be taken out of the other.
 */
#include "core/notification/CMessageCenter.h"

#include "core/notification/INotifyReceiver.h"

#include <algorithm>

namespace vespry {

namespace {

template <class T>
void appendOnce(std::vector<T*>& list, T* item) {
    if (std::ranges::find(list, item) == list.end()) {
        list.push_back(item);
    }
}

} // namespace

CMessageCenter::~CMessageCenter() {
    for (const auto& [task, receivers] : mReceivers) {
        for (INotifyReceiver* receiver : receivers) {
            std::erase(receiver->mRegisteredWith, this);
        }
    }
}

void CMessageCenter::registerNotifyReceiver(INotifyReceiver& receiver) {
    for (const Task task : receiver.getTaskList()) {
        appendOnce(mReceivers[task], &receiver);
        appendOnce(receiver.mRegisteredWith, this);
    }
}

void CMessageCenter::removeNotifyReceiver(INotifyReceiver& receiver) {
    // The receiver's own list tells whether there is anything to undo, which spares a stranger the
    // walk through every task.
    if (std::erase(receiver.mRegisteredWith, this) == 0) {
        return;
    }
    for (auto& [task, receivers] : mReceivers) {
        std::erase(receivers, &receiver);
    }
}

void CMessageCenter::sendMessage(Task task, CNotificationData* data) {
    // Emitted before the lookup, so watchers also see tasks that nobody is registered for.
    sending.emit(task, data);
    const auto found = mReceivers.find(task);
    if (found == mReceivers.end()) {
        return;
    }
    // The live list, by position: a receiver may change it.
    const std::vector<INotifyReceiver*>& receivers = found->second;
    // The size is read again on each round, so a receiver that registers for this task during the
    // delivery is still reached by it.
    for (std::size_t position = 0; position < receivers.size(); ++position) {
        receivers[position]->notify(task, data);
    }
}

SendFunction CMessageCenter::sendFunction() {
    return mLifetime.guard([this](Task task, CNotificationData* data) { sendMessage(task, data); });
}

} // namespace vespry
