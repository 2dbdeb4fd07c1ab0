/*
 * Turns the name in a script entry into an action object by looking it up in one table of tasks
 * and makers. The matching row supplies both the task that the action will send and the function
 * that builds it, so a name becomes usable in scripts by gaining a row here. The two
 * demonstrations are built through a hook in Factories instead of a class named here.
 */
#include "slots/tutorial/TutorialActionFactory.h"

#include "slots/flow/Factories.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/tutorial/TutorialActions.h"

#include <array>
#include <utility>

namespace vespry::TutorialActionFactory {

namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

using Maker = std::shared_ptr<TutorialAction> (*)(Task task, std::string_view entry);

// One instance per class gives all constructors the same plain function type, which is what lets
// them share a table.
template <class Action>
std::shared_ptr<TutorialAction> make(Task task, std::string_view entry) {
    return std::make_shared<Action>(task, entry);
}

// The task is dropped because the hook takes the entry alone. With no hook set the answer is null,
// although the name is in the table.
std::shared_ptr<TutorialAction> makeDemo(Task, std::string_view entry) {
    const auto& demo = Factories::getInstance().tutorial.ACTION_DEMO;
    return demo ? demo(std::string(entry)) : nullptr;
}

const auto ACTIONS = std::to_array<std::pair<Task, Maker>>({
    {INGAME_NOTIFICATION_OPEN, make<TutorialActionOpenNotification>},
    {ACTION_LOCK_UI, make<TutorialActionLockUI>},
    {ACTION_UNLOCK_UI, make<TutorialActionLockUI>},
    {ACTION_DISABLE_CELEBRATIONS, make<TutorialActionDisableCelebrations>},
    {ACTION_SET_TUTORIAL_MODE, make<TutorialActionSetValue>},
    {ACTION_DISABLE_LOBBY_SCROLL, make<TutorialActionSetValue>},
    {ACTION_LOBBY_LOCK_MACHINES, make<TutorialActionSetValue>},
    {ACTION_SET_REMAINING_POWERUP_SPINS, make<TutorialActionSetValue>},
    {ACTION_GRAY_FILTER, make<TutorialActionGrayFilter>},
    {ACTION_WELCOME_MESSAGE, make<TutorialActionWelcomeMessage>},
    {ACTION_TUTORIAL_ARROW, make<TutorialActionShowTutorialElement>},
    {ACTION_TUTORIAL_CIRCLE, make<TutorialActionShowTutorialElement>},
    {ACTION_TUTORIAL_SQUARE, make<TutorialActionShowTutorialElement>},
    {ACTION_TUTORIAL_GLOW, make<TutorialActionShowTutorialElement>},
    {ACTION_SHOW_ELEMENT, make<TutorialActionBringElementOnTop>},
    {ACTION_BRING_ELEMENT_ON_TOP, make<TutorialActionBringElementOnTop>},
    {ACTION_SET_POWERUP_LEVEL, make<TutorialActionSetPowerupLevel>},
    {ACTION_SCALE_ELEMENT, make<TutorialActionScaleElement>},
    {ACTION_SPIN_DEMO, makeDemo},
    {ACTION_SCROLL_DEMO, makeDemo},
    {TUTORIAL_END, make<TutorialActionDummy>},
    {ACTION_OPEN_POPUP_MACHINES, make<TutorialActionDummy>},
    {INGAME_NOTIFICATION_CLOSE, make<TutorialActionDummy>},
    {INGAME_NOTIFICATION_CLOSE_ALL, make<TutorialActionDummy>},
    // A counted win makes way for the hint that follows it.
    {EFFECT_STOP, make<TutorialActionDummy>},
});

} // namespace

// Tutorial's closing actions use the result without a null check, so the names they list must keep
// a row with a maker that always builds.
std::shared_ptr<TutorialAction> getAction(std::string_view name, std::string_view entry) {
    for (const auto& [task, maker] : ACTIONS) {
        if (task.name() == name)
            return maker(task, entry);
    }
    return nullptr;
}

} // namespace vespry::TutorialActionFactory
