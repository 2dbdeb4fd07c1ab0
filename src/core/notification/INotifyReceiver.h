#pragma once

#include "core/notification/Task.h"

#include <string>
#include <vector>

namespace vespry {

class CMessageCenter;
class CNotificationData;

/// What the message center needs of a receiver of tasks. A receiver that is freed leaves the center by itself.
/// NotifyReceiver is the ready-made implementation.
class INotifyReceiver {
public:
    INotifyReceiver() = default;
    INotifyReceiver(const INotifyReceiver&) = delete;
    INotifyReceiver& operator=(const INotifyReceiver&) = delete;
    virtual ~INotifyReceiver();

    virtual std::string getName() const = 0;
    virtual void setMessageCenter(CMessageCenter* center) = 0;
    virtual void removeMessageCenter() = 0;
    virtual TaskList getTaskList() const = 0;
    /// `data` is null for a task sent without payload, and is only valid during the call.
    virtual void notify(Task task, CNotificationData* data) = 0;

private:
    friend class CMessageCenter;

    std::vector<CMessageCenter*> mRegisteredWith;
};

} // namespace vespry
