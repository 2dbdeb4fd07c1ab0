#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vespry {

class TutorialAction;
class TutorialCondition;
class TutorialStepDefinition;

/// One step of a tutorial script, made from its definition: the actions that it sends when it ends and the
/// conditions that must all hold first, in the order written. Entries of unknown names are left out.
class TutorialStep {
public:
    explicit TutorialStep(std::shared_ptr<const TutorialStepDefinition> definition);
    ~TutorialStep();

    /// When the step becomes active: the timed conditions start.
    void awake();

    const std::string& getSku() const;
    std::vector<std::string> getUnlockConditions() const;
    const std::string& getTrackingLabel() const;
    const std::string& getTrackingProduct() const;

    const std::vector<std::unique_ptr<TutorialCondition>>& getConditions() const { return mConditions; }
    const std::vector<std::shared_ptr<TutorialAction>>& getActions() const { return mActions; }

private:
    std::shared_ptr<const TutorialStepDefinition> mDefinition;
    std::vector<std::shared_ptr<TutorialAction>> mActions;
    std::vector<std::unique_ptr<TutorialCondition>> mConditions;
};

} // namespace vespry
