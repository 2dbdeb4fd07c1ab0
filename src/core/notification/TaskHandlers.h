#pragma once

#include "core/notification/CNotificationDataFactory.h"
#include "core/notification/Task.h"

#include <functional>
#include <list>
#include <type_traits>
#include <utility>

namespace vespry {

/// A receiver's tasks, each with what to do about it, so that the list and the dispatch cannot drift apart:
///
///     on(SCREEN_LOCK_HIDE, [this] { fadeOut(); });
///     on(OPEN_SHOP, [this](const CNotificationData& data) { openShop(data["tab"].toInt()); });
///     on(EFFECT_TEXTURE, &EffectsMng::onTexture);  // void onTexture(const EffectNotificationData&)
///
/// A handler takes nothing, a reference to any payload class, or `CNotificationData*`. Only the pointer form can tell
/// a missing payload (null) from an empty one. Several handlers of one task run in the order they were added, so a
/// base class acts before its heirs. Add them in the constructor: the center reads the list when it is given.
class TaskHandlers {
protected:
    ~TaskHandlers() = default;

    template <class Handler>
    void on(Task task, Handler handler) {
        mHandlers.push_back({task, adapt(std::function(std::move(handler)))});
    }

    template <class Owner, class... Payload>
    void on(Task task, void (Owner::*method)(Payload...)) {
        on(task, [this, method](Payload... data) { (static_cast<Owner*>(this)->*method)(data...); });
    }

    TaskList handledTasks() const;
    void runHandlers(Task task, CNotificationData* data);

private:
    using Handler = std::function<void(CNotificationData*)>;

    static Handler adapt(std::function<void()> handler);
    template <class Payload>
    static Handler adapt(std::function<void(Payload*)> handler) {
        return handler;
    }

    template <class Payload>
    static Handler adapt(std::function<void(Payload&)> handler) {
        return [handler = std::move(handler)](CNotificationData* data) {
            if (Payload* typed = dynamic_cast<Payload*>(data)) {
                handler(*typed);
                return;
            }
            // Plain and typed payloads are interchangeable: the properties are only names for entries.
            const auto copy = pooled<std::remove_const_t<Payload>>();
            if (data != nullptr) {
                copy->merge(*data);
            }
            handler(*copy);
        };
    }

    // A list, because a handler may add another while it runs.
    std::list<std::pair<Task, Handler>> mHandlers;
};

} // namespace vespry
