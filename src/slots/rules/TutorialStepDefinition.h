#pragma once

#include "core/definitions/DefinitionMng.h"
#include "core/definitions/PKDef.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>
#include <vector>

namespace vespry {

/// One step of a tutorial, which is its group. Conditions and actions are written "name:argument,argument".
class TutorialStepDefinition : public PKDef {
public:
    static constexpr auto& MANAGER = SlotsComponentName::TUTORIAL_DEF_MNG;
    static constexpr char RULES_FILE[] = "tutorial_sp_new";

    /// The skus of the steps that must have ended before this one begins.
    const std::vector<std::string>& getUnlockConditions() const { return mUnlockConditions; }
    const std::vector<std::string>& getConditions() const { return mConditions; }
    const std::vector<std::string>& getActions() const { return mActions; }
    /// Empty for a step that is not tracked.
    const std::string& getTrackingLabel() const { return mTrackingLabel; }
    const std::string& getTrackingProduct() const { return mTrackingProduct; }

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    std::vector<std::string> mUnlockConditions;
    std::vector<std::string> mConditions;
    std::vector<std::string> mActions;
    std::string mTrackingLabel;
    std::string mTrackingProduct;
};

} // namespace vespry
