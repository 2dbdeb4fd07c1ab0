/*
 * Expands the framework's task list into a static array, so the returned span stays valid after
 * the call.
 */
#include "core/notification/CNotificationTask.h"

namespace vespry::CNotificationTask {

std::span<const Task> all() {
    static constexpr Task TASKS[] = {VESPRY_FRAMEWORK_TASKS(VESPRY_LIST_TASK)};
    return TASKS;
}

} // namespace vespry::CNotificationTask
