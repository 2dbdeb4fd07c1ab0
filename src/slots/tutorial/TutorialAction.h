#pragma once

#include "core/notification/Task.h"

#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class CNotificationData;

/// What one action entry of a tutorial step sends: the task of its name, with the payload that `doAction` fills
/// from the entry's parameters. Only its heirs can be made.
class TutorialAction {
public:
    virtual ~TutorialAction() = default;

    /// The name, which is also the task sent.
    const std::string& getAction() const { return mAction; }
    /// The task of that name; the factory only makes actions whose name is one.
    Task getTask() const { return mTask; }
    const std::vector<std::string>& getParams() const { return mParams; }
    /// Fills the payload and answers it; this base leaves it as it is.
    virtual CNotificationData& doAction(CNotificationData& data) const { return data; }
    /// Whether the payload must be an in-game notification's.
    virtual bool opensNotification() const { return false; }
    void dispose() { mParams.clear(); }

protected:
    TutorialAction(Task task, std::string_view entry);

    /// The first parameter is "show".
    bool shows() const;

    std::string mAction;
    Task mTask;
    std::vector<std::string> mParams;
};

} // namespace vespry
