#pragma once

#include "core/definitions/CFeedDefinition.h"
#include "core/definitions/DefinitionMng.h"
#include "slots/flow/SlotsComponentName.h"

#include <string>

namespace vespry {

/// A post about something that happened in the game, with the notice that offers to share it.
class SlotsFeedDefinition : public CFeedDefinition {
public:
    static constexpr auto& MANAGER = SlotsComponentName::FEED_DEF_MNG;
    static constexpr char RULES_FILE[] = "newsFeedDefinitions";

    std::string getPopupTitleToDisplay() const { return getTranslationFromDictionary("POPUP_TITLE"); }
    std::string getPopupTextToDisplay() const { return getTranslationFromDictionary("POPUP_TEXT"); }
    /// The picture for the machine being played, in a variant that is drawn anew on each call.
    std::string getAssetFile() const override;
    std::string getFeedLink() const override;

protected:
    void doFromXml(const DefinitionElement& element) override;
};

using SlotsFeedDefinitionMng = DefinitionMng<SlotsFeedDefinition>;

} // namespace vespry
