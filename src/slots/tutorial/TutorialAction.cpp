/*
 * Splits a script entry once, at construction, into strings of its own that the heirs' doAction
 * reads later.
 */
#include "slots/tutorial/TutorialAction.h"

#include "slots/tutorial/TutorialEntry.h"

namespace vespry {

TutorialAction::TutorialAction(Task task, std::string_view entry)
    : mAction(TutorialEntry::nameOf(entry)), mTask(task), mParams(TutorialEntry::actionParameters(entry)) {}

bool TutorialAction::shows() const {
    return !mParams.empty() && mParams.front() == "show";
}

} // namespace vespry
