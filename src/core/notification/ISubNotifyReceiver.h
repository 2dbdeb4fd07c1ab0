#pragma once

#include "core/notification/Task.h"

#include <functional>
#include <string>

namespace vespry {

class CNotificationData;

/// Sends a task as CMessageCenter::sendMessage does.
using SendFunction = std::function<void(Task, CNotificationData*)>;

/// A display element inside a popup or container, which receives and sends its tasks through its owner.
/// SubNotifyReceiver is the ready-made implementation.
class ISubNotifyReceiver {
public:
    virtual ~ISubNotifyReceiver() = default;

    virtual std::string getName() const = 0;
    virtual void setSendFunction(SendFunction send) = 0;
    virtual TaskList getTaskList() const = 0;
    virtual void notify(Task task, CNotificationData* data) = 0;
};

} // namespace vespry
