#pragma once

#include "core/notification/Task.h"

#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class CNotificationData;

/// What one condition entry of a tutorial step waits for. It hears every task while its step is active, and once
/// achieved stays so, unless it is a polled one. Only its heirs can be made.
class TutorialCondition {
public:
    TutorialCondition(const TutorialCondition&) = delete;
    TutorialCondition& operator=(const TutorialCondition&) = delete;
    virtual ~TutorialCondition() = default;

    const std::string& getCondition() const { return mCondition; }
    const std::vector<std::string>& getParams() const { return mParams; }
    /// When its step becomes active.
    virtual void awake() {}
    virtual void actionDone(Task /*task*/, const CNotificationData* /*data*/) {}
    virtual bool isAchieved() const { return mAchieved; }

protected:
    explicit TutorialCondition(std::string_view entry);

    std::string mCondition;
    std::vector<std::string> mParams;
    bool mAchieved = false;
};

} // namespace vespry
