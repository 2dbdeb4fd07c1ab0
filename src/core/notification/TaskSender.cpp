#include "core/notification/TaskSender.h"

namespace vespry {

void TaskSender::send(Task task, std::initializer_list<PayloadEntry> entries) {
    const auto data = pooled();
    for (const PayloadEntry& entry : entries) {
        data->set(entry.key, entry.value);
    }
    send(task, data);
}

} // namespace vespry
