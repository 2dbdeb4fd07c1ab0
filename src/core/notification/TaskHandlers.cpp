/*
 * Lists the tasks a receiver has handlers for and runs those that match an incoming task.
 */
#include "core/notification/TaskHandlers.h"

namespace vespry {

TaskList TaskHandlers::handledTasks() const {
    TaskList tasks;
    for (const auto& [task, handler] : mHandlers) {
        // A task with two handlers is listed twice.
        tasks.push_back(task);
    }
    return tasks;
}

void TaskHandlers::runHandlers(Task task, CNotificationData* data) {
    // The loop goes on after a match, so a handler added for this task during the run is called
    // too.
    for (const auto& [handled, handler] : mHandlers) {
        if (handled == task) {
            handler(data);
        }
    }
}

TaskHandlers::Handler TaskHandlers::adapt(std::function<void()> handler) {
    return [handler = std::move(handler)](CNotificationData*) { handler(); };
}

} // namespace vespry
