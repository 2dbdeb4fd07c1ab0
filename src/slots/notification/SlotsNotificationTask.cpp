/*
 * Lists the game's tasks and looks one up by its text, across the core list and this one.
 */
#include "slots/notification/SlotsNotificationTask.h"

#include <algorithm>

namespace vespry::SlotsNotificationTask {

std::span<const Task> all() {
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr Task TASKS[] = {VESPRY_GAME_TASKS(VESPRY_LIST_TASK)};
    return TASKS;
}

std::optional<Task> find(std::string_view name) {
    // The core list comes first, so its task wins if both lists hold the same text.
    for (const auto tasks : {CNotificationTask::all(), all()}) {
        if (const auto found = std::ranges::find(tasks, name, &Task::name); found != tasks.end()) {
            return *found;
        }
    }
    return std::nullopt;
}

} // namespace vespry::SlotsNotificationTask
