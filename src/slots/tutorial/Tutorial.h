#pragma once

#include "core/notification/NotifyReceiver.h"
#include "slots/flow/ITutorial.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vespry {

class TutorialStep;

/// Plays one tutorial group. A step waits until the steps it names have ended, then until its conditions hold, then
/// sends its actions and ends; everything the tutorial does happens through those messages. It hears every task, so
/// that its conditions can watch them, and on `TUTORIAL_END`, whoever sends it, switches its effects off and stops.
///
/// Not a component: the lobby or the machine screen makes it, hands it the message center, loads it, updates it
/// once a frame and destroys it. When a change of screen is asked for, it ends at once the steps that need nothing more
/// from the player, without their hints, and then runs no more.
class Tutorial final : public ITutorial, public NotifyReceiver {
public:
    static constexpr char LAST_BUTTON_CLICKED[] = "lastButtonClicked";

    explicit Tutorial(std::string group);
    ~Tutorial() override;

    std::string getName() const override { return mName; }
    void setMessageCenter(CMessageCenter* center) override;
    TaskList getTaskList() const override;
    void notify(Task task, CNotificationData* data) override;

    void load() override;
    /// One pass over the steps; the time is not used, timed conditions run on the animation clock.
    void update(int dt) override;
    void destroy() override;

    void sendTrackingNotification(const std::string& label) override { sendTrackingNotification(label, {}); }
    void sendTrackingNotification(const std::string& label, const std::optional<std::string>& product);
    /// For "lastButtonClicked", the name of the last button that the player pressed; nothing for anything else.
    std::optional<std::string> getTrackingAdditionParameter(const std::optional<std::string>& product) const;

    bool isDestroyed() const { return mDestroyed; }

private:
    using StepPtr = std::shared_ptr<TutorialStep>;

    /// Answers whether a step ended.
    bool runPass();
    void finishBeforeLeaving();
    void activateSteps();
    /// Answers whether a step ended.
    bool endSteps();
    bool hasEnded(const std::string& sku) const;
    /// Answers false when the runner was destroyed by one of them.
    bool sendActions(const TutorialStep& step);
    void complete();
    void sendClosingActions();
    void clearSteps();

    std::string mName;
    std::vector<StepPtr> mStepsPending;
    std::vector<StepPtr> mStepsActive;
    std::vector<StepPtr> mStepsEnded;
    bool mDestroyed = false;
    /// Its screen is being left: the change of screen lands after this frame's updates.
    bool mLeaving = false;
    bool mInPass = false;
};

} // namespace vespry
