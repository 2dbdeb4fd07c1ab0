/*
 * Fills a pooled payload entry by entry, from the text where an entry has one, and sends it.
 */
#include "core/notification/TaskSender.h"

namespace vespry {

void TaskSender::send(Task task, std::initializer_list<PayloadEntry> entries) {
    const auto data = pooled();
    for (const PayloadEntry& entry : entries) {
        if (entry.text)
            data->set(entry.key, *entry.text);
        else
            data->set(entry.key, entry.value);
    }
    send(task, data);
}

} // namespace vespry
