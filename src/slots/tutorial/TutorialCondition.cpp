/*
 * Splits an entry such as "wait:3" into the name and parameters that subclasses read.
 */
#include "slots/tutorial/TutorialCondition.h"

#include "slots/tutorial/TutorialEntry.h"

namespace vespry {

TutorialCondition::TutorialCondition(std::string_view entry)
    : mCondition(TutorialEntry::nameOf(entry)), mParams(TutorialEntry::conditionParameters(entry)) {}

} // namespace vespry
