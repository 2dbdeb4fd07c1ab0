/*
 * Listens to a message center's sending signal and appends each task with its payload to one list.
 * The queries filter that list and keep its order, so their answers cover the time since the last
 * clear().
 */
#include "support/game/TaskRecorder.h"

#include "core/notification/CMessageCenter.h"

#include <algorithm>
#include <fmt/core.h>
#include <ostream>
#include <stdexcept>

namespace vespry {

void TaskRecorder::watch(CMessageCenter& center) {
    // The connection is tied to mLifetime, so it does not outlast the recorder.
    center.sending.connect(mLifetime, [this](Task task, const CNotificationData* data) {
        mRecords.push_back({task, data ? Value(data->values) : Value()});
    });
}

std::vector<Value> TaskRecorder::payloads(Task task) const {
    std::vector<Value> found;
    for (const Record& record : mRecords) {
        if (record.task == task)
            found.push_back(record.data);
    }
    return found;
}

Value TaskRecorder::last(Task task) const {
    const std::vector<Value> found = payloads(task);
    if (found.empty())
        throw std::runtime_error(fmt::format("The task {} was not sent", task.name()));
    return found.back();
}

// Repeats are kept: after A, B, C, A, asking for A and C gives A, C, A.
TaskList TaskRecorder::orderOf(std::initializer_list<Task> tasks) const {
    TaskList order;
    for (const Record& record : mRecords) {
        if (std::ranges::find(tasks, record.task) != tasks.end())
            order.push_back(record.task);
    }
    return order;
}

void PrintTo(Task task, std::ostream* out) {
    *out << task.name();
}

} // namespace vespry
