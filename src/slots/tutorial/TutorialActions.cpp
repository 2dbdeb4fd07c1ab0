/*
 * Translates the text parameters of tutorial entries into the named values that the receivers of
 * each task read. Tutorial calls doAction just before it sends the task, and the payload it passes
 * in is filled in place and handed back. Most actions empty that payload first and then set their
 * own keys. A missing parameter mostly becomes an empty string or false, so a short entry still
 * gives a complete payload.
 */
#include "slots/tutorial/TutorialActions.h"

#include "base/Numbers.h"
#include "core/display/ui/CUIMng.h"
#include "core/notification/CIngameNotificationData.h"
#include "core/popup/CPopup.h"
#include "slots/controls/DisplayObjectEffectScale.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/tutorial/TutorialEntry.h"

#include <algorithm>
#include <cmath>

namespace vespry {

namespace {

constexpr Point CENTRE_ANCHOR{0.5, 0.5};

// Needed because one payload can serve several actions in turn, as in Tutorial's closing messages:
// without it the "visible" of one would still be there in the next.
CNotificationData& emptied(CNotificationData& data) {
    data.values.clear();
    return data;
}

/// A point that is not a number would move a hint off the screen.
double coordinate(const std::vector<std::string>& parameters, std::size_t index) {
    const double value = TutorialEntry::number(parameters, index);
    return std::isnan(value) ? 0 : value;
}

} // namespace

CNotificationData& TutorialActionOpenNotification::doAction(CNotificationData& data) const {
    emptied(data);
    // An entry with too few parameters looks up an empty text id instead of reading past the end.
    const auto parameter = [this](std::size_t index) { return index < mParams.size() ? mParams[index] : ""; };
    data.set("title", SlotsStringUtils::getText(parameter(0)));
    data.set("text", SlotsStringUtils::getText(parameter(1)));
    data.set("x", coordinate(mParams, 2));
    data.set("y", coordinate(mParams, 3));
    data.set("closeButtonActive", false);
    data.set("layout", CPopup::LAYOUT_TUTORIAL);
    return data;
}

// Serves both locking and unlocking; only the task sent tells them apart. Without parameters the
// list is empty.
CNotificationData& TutorialActionLockUI::doAction(CNotificationData& data) const {
    ValueList elements(mParams.begin(), mParams.end());
    emptied(data).set("elements", Value(std::move(elements)));
    return data;
}

CNotificationData& TutorialActionDisableCelebrations::doAction(CNotificationData& data) const {
    emptied(data).set("disable", !mParams.empty() && mParams.front() == "true");
    return data;
}

CNotificationData& TutorialActionSetValue::doAction(CNotificationData& data) const {
    emptied(data);
    // The type of "value" depends on the script: "5" is sent as the number 5, "true" as true, and
    // any other word, or no parameter, as false.
    if (!mParams.empty() && TutorialEntry::isPrintedNumber(mParams.front()))
        data.set("value", TutorialEntry::number(mParams, 0));
    else
        data.set("value", !mParams.empty() && mParams.front() == "true");
    return data;
}

CNotificationData& TutorialActionGrayFilter::doAction(CNotificationData& data) const {
    emptied(data).set("visible", shows());
    // The key is left out, not set empty, when the entry names no type.
    if (mParams.size() >= 2)
        data.set("type", mParams[1]);
    return data;
}

CNotificationData& TutorialActionWelcomeMessage::doAction(CNotificationData& data) const {
    emptied(data).set("visible", shows());
    return data;
}

CNotificationData& TutorialActionShowTutorialElement::doAction(CNotificationData& data) const {
    emptied(data);
    const bool visible = shows();
    data.set("element", mAction);
    data.set("visible", visible);
    // Index of the next unread parameter, moved on by however many the point takes.
    // "show,100,200,2" reads the point (100, 200) and then the delay at index 3; "show,name,2"
    // finds the delay at index 2; a hide has no point, so its delay is at index 1.
    std::size_t next = 1;
    if (visible) {
        Point point;
        if (next < mParams.size()) {
            const std::string& where = mParams[next];
            if (TutorialEntry::isPrintedInteger(where)) {
                point = {
                    static_cast<double>(TutorialEntry::integer(mParams, next)),
                    static_cast<double>(next + 1 < mParams.size() ? TutorialEntry::integer(mParams, next + 1) : 0)};
                next += 2;
            } else {
                // Throws for a name that no screen has registered: the script is wrong.
                const Point centre = CUIMng::getInstance().getObjectGlobalPosition(where, CENTRE_ANCHOR);
                // Cut to whole numbers, like the points written in scripts. The position found is
                // global, hence "absolute".
                point = {static_cast<double>(toInt(centre.x)), static_cast<double>(toInt(centre.y))};
                data.set("absolute", true);
                // So that a highlight can go when what it points at does.
                data.set("target", where);
                next += 1;
            }
        }
        data.set("x", point.x);
        data.set("y", point.y);
    }
    data.set("delay", TutorialEntry::integer(mParams, next));
    // Looked for in the whole list, since it may follow the delay. The key is present only when
    // true.
    if (std::ranges::count(mParams, std::string("absolute")) > 0)
        data.set("absolute", true);
    // The first parameter as written, so a word other than "show" still reaches the receiver,
    // beside a false "visible".
    data.set("symbol", mParams.empty() ? std::string() : mParams.front());
    return data;
}

CNotificationData& TutorialActionBringElementOnTop::doAction(CNotificationData& data) const {
    emptied(data).set("element", mParams.empty() ? std::string() : mParams.front());
    return data;
}

CNotificationData& TutorialActionSetPowerupLevel::doAction(CNotificationData& data) const {
    emptied(data).set("level", TutorialEntry::number(mParams, 0));
    return data;
}

CNotificationData& TutorialActionScaleElement::doAction(CNotificationData& data) const {
    const bool visible = shows();
    emptied(data).set("visible", visible);
    data.set("element", mParams.size() >= 2 ? mParams[1] : std::string());
    // Made anew for each message, so no two shows share one effect object.
    if (visible)
        data.set("effect", create<DisplayObjectEffectScale>());
    return data;
}

// The task is found from the entry's own name, as the demonstration hook passes no task; value()
// throws if that name is not a task.
TutorialActionMobileDemo::TutorialActionMobileDemo(std::string_view entry)
    : TutorialAction(SlotsNotificationTask::find(TutorialEntry::nameOf(entry)).value(), entry) {}

CNotificationData& TutorialActionMobileDemo::doAction(CNotificationData& data) const {
    data.set("visible", shows());
    return data;
}

} // namespace vespry
