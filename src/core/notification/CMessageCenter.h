#pragma once

#include "base/Lifetime.h"
#include "base/Signal.h"
#include "core/notification/ISubNotifyReceiver.h"
#include "core/notification/Task.h"
#include "core/notification/TaskSender.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vespry {

class INotifyReceiver;

/// The game's one message bus. A task is delivered at once, before the send returns, to every receiver registered
/// for it, in the order in which they registered. Receivers may send, register and leave while they are called.
class CMessageCenter final : public TaskSender {
public:
    CMessageCenter() = default;
    CMessageCenter(const CMessageCenter&) = delete;
    CMessageCenter& operator=(const CMessageCenter&) = delete;
    ~CMessageCenter() override;

    /// Reads the receiver's task list now. Registering again adds new tasks and keeps its place for the others.
    void registerNotifyReceiver(INotifyReceiver& receiver);
    void removeNotifyReceiver(INotifyReceiver& receiver);

    void sendMessage(Task task, CNotificationData* data = nullptr) override;

    /// The send operation in the form that sub-receivers take.
    SendFunction sendFunction();

    const Lifetime& lifetime() const { return mLifetime; }

    /// Every task, just before it is delivered: for watching the traffic without taking part in it.
    Signal<Task, const CNotificationData*> sending;

private:
    // A node-based map: a list stays where it is while a delivery walks it and other lists are added.
    std::unordered_map<std::uint64_t, std::vector<INotifyReceiver*>> mReceivers;
    Lifetime mLifetime;
};

} // namespace vespry
