#pragma once

#include "base/Lifetime.h"
#include "base/Value.h"
#include "core/notification/Task.h"

#include <initializer_list>
#include <iosfwd>
#include <vector>

namespace vespry {

class CMessageCenter;

/// Writes down every task that is sent through a message center, in the order of sending.
class TaskRecorder {
public:
    struct Record {
        Task task;
        /// The payload's entries as a map; none for a task without payload.
        Value data;
    };

    TaskRecorder() = default;
    explicit TaskRecorder(CMessageCenter& center) { watch(center); }
    void watch(CMessageCenter& center);

    const std::vector<Record>& all() const { return mRecords; }
    /// The payloads with which that task was sent.
    std::vector<Value> payloads(Task task) const;
    int count(Task task) const { return static_cast<int>(payloads(task).size()); }
    /// Throws when the task was not sent.
    Value last(Task task) const;
    /// The order in which these tasks were sent, to compare with a TaskList.
    TaskList orderOf(std::initializer_list<Task> tasks) const;
    void clear() { mRecords.clear(); }

private:
    std::vector<Record> mRecords;
    Lifetime mLifetime;
};

/// Lets a failed expectation show a task by its name.
void PrintTo(Task task, std::ostream* out);

} // namespace vespry
