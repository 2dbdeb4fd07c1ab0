/*
 * Decides when each kind of tutorial condition holds. Some set mAchieved for good when actionDone
 * hears their task, and two start on the shared animation clock in awake. The other two ask the
 * popup or UI manager afresh at each isAchieved call, so they can cease to hold.
 */
#include "slots/tutorial/TutorialConditions.h"

#include "core/display/ui/CUIMng.h"
#include "core/notification/CNotificationData.h"
#include "core/popup/CPopupMng.h"
#include "core/popup/ingame/CIngameNotification.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "slots/tutorial/TutorialEntry.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace vespry {

namespace {

// The order counts: hintOn keeps the greatest value among the children, so an open hint outweighs
// a waiting one, and that outweighs none.
enum class HintShown { NONE, WAITING, OPEN };

/// The script's hints are the plain notifications; the game's own news and offers are of their own kinds.
HintShown hintOn(const DisplayObject& object) {
    // The cast alone would accept derived notifications too; comparing typeid leaves the exact
    // class.
    if (const auto* hint = dynamic_cast<const CIngameNotification*>(&object);
        hint && typeid(*hint) == typeid(CIngameNotification))
        return hint->getState() == CPopup::STATE_OPENED && hint->visible() ? HintShown::OPEN : HintShown::WAITING;
    HintShown found = HintShown::NONE;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children())
            found = std::max(found, hintOn(*child));
    }
    return found;
}

} // namespace

void TutorialConditionGameStart::actionDone(Task task, const CNotificationData*) {
    if (task == mTask)
        mAchieved = true;
}

TutorialConditionWait::~TutorialConditionWait() {
    // The lifetime already silences the call; this also takes the timer off the clock.
    mLifetime.end();
    if (mTimer && Engine::exists())
        Engine::current().clock().remove(mTimer);
}

void TutorialConditionWait::awake() {
    double seconds = TutorialEntry::number(mParams, 0);
    // A wait without a length waits for nothing rather than for ever.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    mTimer = Engine::current().clock().delayCall(mLifetime, seconds, [this] {
        mAchieved = true;
        // Once fired, the timer leaves the destructor nothing to remove.
        mTimer = nullptr;
    });
}

TutorialConditionHintSeen::~TutorialConditionHintSeen() {
    mLifetime.end();
    if (Engine::exists())
        Engine::current().clock().remove(*this);
}

void TutorialConditionHintSeen::awake() {
    mNeeded = TutorialEntry::number(mParams, 0);
    // Without a usable length the first tick achieves it.
    if (!std::isfinite(mNeeded))
        mNeeded = 0;
    Engine::current().clock().add(*this, mLifetime);
}

void TutorialConditionHintSeen::advanceTime(double seconds) {
    const HintShown shown = hintOn(Engine::current().stage());
    // A waiting hint, or an open one under a popup, adds nothing. With 3 needed, 2 seconds in
    // sight, 5 under a popup and 1 more in sight make 3.
    if (shown == HintShown::NONE || (shown == HintShown::OPEN && CPopupMng::getPopupCnt() == 0))
        mSeen += seconds;
    mAchieved = mSeen >= mNeeded;
}

bool TutorialConditionPopupCount::isAchieved() const {
    if (mParams.empty())
        return false;
    // "popupCnt:" has one empty parameter, which reads as 0, so it holds while no popup is open.
    return CPopupMng::getPopupCnt() == TutorialEntry::number(mParams, 0);
}

bool TutorialConditionElementRegistered::isAchieved() const {
    if (mParams.empty() || mParams.front().empty())
        return false;
    // Any second parameter other than "false" still asks for the element to be there.
    const bool wanted = mParams.size() < 2 || mParams[1] != "false";
    return CUIMng::getInstance().isElementRegistered(mParams.front()) == wanted;
}

void TutorialConditionButtonPressed::actionDone(Task task, const CNotificationData* data) {
    if (task == mTask && data != nullptr && !mParams.empty() && (*data)["button_name"].toText() == mParams.front())
        mAchieved = true;
}

// The base class is built first, so mParams is already filled when mNeeded reads it.
TutorialConditionCountToAchieve::TutorialConditionCountToAchieve(Task task, std::string_view entry)
    : TutorialCondition(entry), mTask(task), mNeeded(TutorialEntry::integer(mParams, 0)) {}

void TutorialConditionCountToAchieve::actionDone(Task task, const CNotificationData*) {
    // The && keeps other tasks from raising the count. With 3 needed, the third matching message
    // gives 3 >= 3.
    if (task == mTask && ++mCount >= mNeeded)
        mAchieved = true;
}

} // namespace vespry
