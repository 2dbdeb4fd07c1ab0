/*
 * Turns a condition's name into an object of the class that watches for it, trying the script-only
 * names first and then the names of notification tasks. The whole entry goes along, because the
 * condition's base class reads the parameters out of it.
 */
#include "slots/tutorial/TutorialConditionFactory.h"

#include "slots/notification/SlotsNotificationTask.h"
#include "slots/tutorial/TutorialConditions.h"

#include <algorithm>
#include <array>

namespace vespry::TutorialConditionFactory {

namespace {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// The messages that a script can count.
constexpr std::array COUNTED{SPIN_START,
                             SPIN_END,
                             ENQUEUE_POPUP,
                             POPUP_CLOSED,
                             LOBBY_MACHINE_SCROLLED,
                             TUTORIAL_CONDITION_LOBBY_CHANGE_STATE,
                             POWERUP_USE,
                             MINIGAME_START,
                             MINIGAME_CLICK,
                             MINIGAME_END,
                             PROFILE_COLLECT_BONUS_COLLECT};

} // namespace

std::unique_ptr<TutorialCondition> getCondition(std::string_view name, std::string_view entry) {
    if (name == TUTORIAL_CONDITION_WAIT)
        return std::make_unique<TutorialConditionWait>(entry);
    if (name == TUTORIAL_CONDITION_HINT_SEEN)
        return std::make_unique<TutorialConditionHintSeen>(entry);
    if (name == TUTORIAL_CONDITION_POPUP_COUNT)
        return std::make_unique<TutorialConditionPopupCount>(entry);
    if (name == TUTORIAL_CONDITION_ELEMENT_REGISTERED)
        return std::make_unique<TutorialConditionElementRegistered>(entry);
    // From here on the names are those of tasks, and the task itself is handed over so that the
    // condition can recognise its message in actionDone.
    if (name == GAME_START.name())
        return std::make_unique<TutorialConditionGameStart>(GAME_START, entry);
    if (name == BUTTON_PRESSED.name())
        return std::make_unique<TutorialConditionButtonPressed>(BUTTON_PRESSED, entry);
    // The projection compares names alone; the task found tells the condition which message to
    // count. A name that is not in COUNTED either ends in null, and TutorialStep then drops the
    // entry, so the step does not wait for it.
    if (const auto counted = std::ranges::find(COUNTED, name, &Task::name); counted != COUNTED.end())
        return std::make_unique<TutorialConditionCountToAchieve>(*counted, entry);
    return nullptr;
}

} // namespace vespry::TutorialConditionFactory
