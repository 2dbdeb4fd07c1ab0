#pragma once

#include "slots/tutorial/TutorialAction.h"

// The actions that tutorial scripts can name. Each fills the payload of its task from the entry's parameters; the
// table in TutorialActionFactory.cpp says which task is sent by which.

namespace vespry {

/// Opens a hint: the texts of the two text ids named, at the point given, in the tutorial's frame, without a close
/// button or a timer.
class TutorialActionOpenNotification final : public TutorialAction {
public:
    TutorialActionOpenNotification(Task task, std::string_view entry) : TutorialAction(task, entry) {}
    CNotificationData& doAction(CNotificationData& data) const override;
    bool opensNotification() const override { return true; }
};

/// "elements": every parameter, in order; "all" stands for every control.
class TutorialActionLockUI final : public TutorialAction {
public:
    TutorialActionLockUI(Task task, std::string_view entry) : TutorialAction(task, entry) {}
    CNotificationData& doAction(CNotificationData& data) const override;
};

class TutorialActionDisableCelebrations final : public TutorialAction {
public:
    TutorialActionDisableCelebrations(Task task, std::string_view entry) : TutorialAction(task, entry) {}
    CNotificationData& doAction(CNotificationData& data) const override;
};

/// "value": a number when the parameter is written as numbers print, otherwise whether it is "true".
class TutorialActionSetValue final : public TutorialAction {
public:
    TutorialActionSetValue(Task task, std::string_view entry) : TutorialAction(task, entry) {}
    CNotificationData& doAction(CNotificationData& data) const override;
};

/// "visible", and "type" when a second parameter is given ("band").
class TutorialActionGrayFilter final : public TutorialAction {
public:
    TutorialActionGrayFilter(Task task, std::string_view entry) : TutorialAction(task, entry) {}
    CNotificationData& doAction(CNotificationData& data) const override;
};

class TutorialActionWelcomeMessage final : public TutorialAction {
public:
    TutorialActionWelcomeMessage(Task task, std::string_view entry) : TutorialAction(task, entry) {}
    CNotificationData& doAction(CNotificationData& data) const override;
};

/// The arrow, the circle, a square or the pay table's glow: "show" or not, then a point or the name of a registered
/// element, then a delay in seconds; "absolute" anywhere makes the point a stage point.
class TutorialActionShowTutorialElement final : public TutorialAction {
public:
    TutorialActionShowTutorialElement(Task task, std::string_view entry) : TutorialAction(task, entry) {}
    CNotificationData& doAction(CNotificationData& data) const override;
};

/// "element": the first parameter.
class TutorialActionBringElementOnTop final : public TutorialAction {
public:
    TutorialActionBringElementOnTop(Task task, std::string_view entry) : TutorialAction(task, entry) {}
    CNotificationData& doAction(CNotificationData& data) const override;
};

/// "level": how full the power-up meter is, in percent.
class TutorialActionSetPowerupLevel final : public TutorialAction {
public:
    TutorialActionSetPowerupLevel(Task task, std::string_view entry) : TutorialAction(task, entry) {}
    CNotificationData& doAction(CNotificationData& data) const override;
};

/// "visible", "element", and for a show a new pulse for the screen to attach to that element.
class TutorialActionScaleElement final : public TutorialAction {
public:
    TutorialActionScaleElement(Task task, std::string_view entry) : TutorialAction(task, entry) {}
    CNotificationData& doAction(CNotificationData& data) const override;
};

/// The lever's or the carousel's demonstration: "visible" only, the rest of the payload left as it is.
class TutorialActionMobileDemo final : public TutorialAction {
public:
    /// The entry names the task, which must be a known one.
    explicit TutorialActionMobileDemo(std::string_view entry);
    CNotificationData& doAction(CNotificationData& data) const override;
};

/// A task without payload values.
class TutorialActionDummy final : public TutorialAction {
public:
    TutorialActionDummy(Task task, std::string_view entry) : TutorialAction(task, entry) {}
};

} // namespace vespry
