#pragma once

#include "core/notification/ISubNotifyReceiver.h"
#include "core/notification/TaskHandlers.h"
#include "core/notification/TaskSender.h"

#include <utility>

namespace vespry {

/// The base of tab contents and other elements that talk through their owner: `on` and `send` work as they do in a
/// NotifyReceiver, once the owner has handed over a send function.
class SubNotifyReceiver : public ISubNotifyReceiver, public TaskHandlers, public TaskSender {
public:
    void setSendFunction(SendFunction send) override { mSendFunction = std::move(send); }
    TaskList getTaskList() const override { return handledTasks(); }
    void notify(Task task, CNotificationData* data) override { runHandlers(task, data); }

    void sendMessage(Task task, CNotificationData* data) override {
        if (mSendFunction) {
            mSendFunction(task, data);
        }
    }

protected:
    SendFunction mSendFunction;
};

} // namespace vespry
