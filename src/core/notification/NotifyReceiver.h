#pragma once

#include "base/Lifetime.h"
#include "core/notification/INotifyReceiver.h"
#include "core/notification/TaskHandlers.h"
#include "core/notification/TaskSender.h"

namespace vespry {

/// The base of whatever talks through the message center: components, popups, profiles, managers. It registers for
/// the tasks declared with `on` when it is given the center, and `send` goes through that center (nowhere, as long
/// as it has none).
class NotifyReceiver : public INotifyReceiver, public TaskHandlers, public TaskSender {
public:
    /// Keeps the center and registers with it; null changes nothing.
    void setMessageCenter(CMessageCenter* center) override;
    void removeMessageCenter() override;
    TaskList getTaskList() const override { return handledTasks(); }
    void notify(Task task, CNotificationData* data) override { runHandlers(task, data); }
    void sendMessage(Task task, CNotificationData* data) override;

    CMessageCenter* messageCenter() const { return mCenterWatch.alive() ? mMessageCenter : nullptr; }

protected:
    CMessageCenter* mMessageCenter = nullptr;

private:
    /// Receivers that are parked or singletons outlive the center when the game ends.
    Lifetime::Watch mCenterWatch;
};

} // namespace vespry
