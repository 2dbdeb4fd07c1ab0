#pragma once

#include "core/notification/CNotificationDataFactory.h"
#include "core/notification/Task.h"

#include <initializer_list>

namespace vespry {

/// The ways to send a task, shared by the message center and by every receiver:
///
///     send(EXIT_GAME);
///     send(OPEN_SHOP, {{"tab", index}});
///
///     auto effect = pooled<EffectNotificationData>();
///     effect->time = 2;
///     send(EFFECT_TEXTURE, effect);
class TaskSender {
public:
    virtual ~TaskSender() = default;

    virtual void sendMessage(Task task, CNotificationData* data) = 0;

    void send(Task task) { sendMessage(task, nullptr); }
    /// Sends the entries in a plain pooled payload; `{}` sends an empty one.
    void send(Task task, std::initializer_list<PayloadEntry> entries);
    template <class T>
    void send(Task task, const Pooled<T>& data) {
        sendMessage(task, data.get());
    }
};

} // namespace vespry
