/*
 * Reads a tutorial step's lists and tracking names, leaving the conditions and actions as unparsed
 * text.
 */
#include "slots/rules/TutorialStepDefinition.h"

#include <string_view>
#include <utility>

namespace vespry {

namespace {

// Entries are split at semicolons because commas separate arguments within one. Empty entries are
// skipped: "a:1,2;;b;" gives "a:1,2" and "b".
void appendEntries(std::vector<std::string>& entries, const DefinitionElement& element, std::string_view key) {
    for (std::string& entry : element.items(key, ";")) {
        if (!entry.empty())
            entries.push_back(std::move(entry));
    }
}

} // namespace

void TutorialStepDefinition::doFromXml(const DefinitionElement& element) {
    appendEntries(mUnlockConditions, element, "unlockIds");
    appendEntries(mConditions, element, "conditions");
    appendEntries(mActions, element, "actions");
    element.read("trackingLabel", mTrackingLabel);
    element.read("trackingProduct", mTrackingProduct);
}

} // namespace vespry
