/*
 * Builds a step's actions and conditions from the entries of its definition and answers the other
 * questions straight from that definition. The constructor only makes the conditions; awake has to
 * follow when the step begins, or the timed ones never start.
 */
#include "slots/tutorial/TutorialStep.h"

#include "slots/rules/TutorialStepDefinition.h"
#include "slots/tutorial/TutorialAction.h"
#include "slots/tutorial/TutorialActionFactory.h"
#include "slots/tutorial/TutorialCondition.h"
#include "slots/tutorial/TutorialConditionFactory.h"
#include "slots/tutorial/TutorialEntry.h"

namespace vespry {

TutorialStep::TutorialStep(std::shared_ptr<const TutorialStepDefinition> definition)
    : mDefinition(std::move(definition)) {
    for (const std::string& entry : mDefinition->getActions()) {
        if (auto action =
                entry.empty() ? nullptr : TutorialActionFactory::getAction(TutorialEntry::nameOf(entry), entry))
            mActions.push_back(std::move(action));
    }
    for (const std::string& entry : mDefinition->getConditions()) {
        // The factory gets the bare name to choose by and the whole entry to read parameters from:
        // "wait" and "wait:3".
        if (auto condition =
                entry.empty() ? nullptr : TutorialConditionFactory::getCondition(TutorialEntry::nameOf(entry), entry))
            mConditions.push_back(std::move(condition));
    }
}

// Defined here because unique_ptr needs the complete TutorialCondition to delete one, and the
// header only declares it.
TutorialStep::~TutorialStep() = default;

void TutorialStep::awake() {
    for (const auto& condition : mConditions)
        condition->awake();
}

const std::string& TutorialStep::getSku() const {
    // The reference points into the definition, which this step is sure to keep alive only while
    // it lives itself.
    return mDefinition->getSku();
}

std::vector<std::string> TutorialStep::getUnlockConditions() const {
    return mDefinition->getUnlockConditions();
}

const std::string& TutorialStep::getTrackingLabel() const {
    return mDefinition->getTrackingLabel();
}

const std::string& TutorialStep::getTrackingProduct() const {
    return mDefinition->getTrackingProduct();
}

} // namespace vespry
