#pragma once

#include "base/Lifetime.h"
#include "engine/animation/Animatable.h"
#include "slots/tutorial/TutorialCondition.h"

#include <memory>

// The conditions that tutorial scripts can name; TutorialConditionFactory.cpp says which name makes which.

namespace vespry {

class Tween;

/// Achieved by the first message of its own task.
class TutorialConditionGameStart final : public TutorialCondition {
public:
    TutorialConditionGameStart(Task task, std::string_view entry) : TutorialCondition(entry), mTask(task) {}
    void actionDone(Task task, const CNotificationData* data) override;

private:
    Task mTask;
};

/// Achieved the given seconds after its step became active, on the shared animation clock, so a paused game does
/// not count. It is cancelled with its step.
class TutorialConditionWait final : public TutorialCondition {
public:
    explicit TutorialConditionWait(std::string_view entry) : TutorialCondition(entry) {}
    ~TutorialConditionWait() override;
    void awake() override;

private:
    std::shared_ptr<Tween> mTimer;
    Lifetime mLifetime;
};

/// Achieved once the script's hint has been in sight for the given seconds since its step became active: fully open,
/// with no popup over it. So a hint that waits in the queue behind the game's own news, or lies under a popup that the
/// player opened, keeps all of its time. While no hint is on the screen, open or waiting, the time runs all the same:
/// a hint that went must not hold the script for ever.
class TutorialConditionHintSeen final : public TutorialCondition, public Animatable {
public:
    explicit TutorialConditionHintSeen(std::string_view entry) : TutorialCondition(entry) {}
    ~TutorialConditionHintSeen() override;
    void awake() override;
    void advanceTime(double seconds) override;

private:
    double mNeeded = 0;
    double mSeen = 0;
    Lifetime mLifetime;
};

/// Holds whenever exactly that many popups are open; never without a count.
class TutorialConditionPopupCount final : public TutorialCondition {
public:
    explicit TutorialConditionPopupCount(std::string_view entry) : TutorialCondition(entry) {}
    bool isAchieved() const override;
};

/// Holds whenever the named element is registered to be pointed at, or with "false" after the name, whenever it is
/// not; never without a name.
class TutorialConditionElementRegistered final : public TutorialCondition {
public:
    explicit TutorialConditionElementRegistered(std::string_view entry) : TutorialCondition(entry) {}
    bool isAchieved() const override;
};

/// Achieved when the button of the name given is pressed.
class TutorialConditionButtonPressed final : public TutorialCondition {
public:
    TutorialConditionButtonPressed(Task task, std::string_view entry) : TutorialCondition(entry), mTask(task) {}
    void actionDone(Task task, const CNotificationData* data) override;

private:
    Task mTask;
};

/// Achieved by the n-th message of its own task while its step is active; the first when n is 0 or missing.
class TutorialConditionCountToAchieve final : public TutorialCondition {
public:
    TutorialConditionCountToAchieve(Task task, std::string_view entry);
    void actionDone(Task task, const CNotificationData* data) override;

private:
    Task mTask;
    int mNeeded;
    int mCount = 0;
};

} // namespace vespry
