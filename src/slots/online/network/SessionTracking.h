#pragma once

#include <string>

namespace vespry {
class TaskSender;
}

/// What the analytics back-ends are told about a login.
namespace vespry::SessionTracking {

void startSessions(TaskSender& sender, const std::string& userId);
void reportSessionStarted(TaskSender& sender);

} // namespace vespry::SessionTracking
