/*
 * Adapts feed posts to the slots game: it picks a picture for the machine being played, builds the
 * link back to the game and reads the two texts of the sharing notice.
 */
#include "slots/rules/SlotsFeedDefinition.h"

#include "base/Strings.h"
#include "core/config/StartParameters.h"
#include "platform/Runtime.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/rules/MachineDefinition.h"

#include <fmt/core.h>

namespace vespry {

std::string SlotsFeedDefinition::getAssetFile() const {
    constexpr int PICTURE_VARIANTS = 20;
    std::string file = CFeedDefinition::getAssetFile();
    // With no machine in play the placeholder stays in the name.
    if (const auto machine = PersistenceFacade::getInstance().getGame())
        file = replaceFirst(file, "%MACHINE_ID%", machine->getAssetsGroup());
    // A draw of 7 turns "win.png" into "win_7.png".
    return replaceFirst(file, ".png", fmt::format("_{}.png", Runtime::current().random().below(PICTURE_VARIANTS)));
}

std::string SlotsFeedDefinition::getFeedLink() const {
    // The query is appended as it is, so the configured address must not already have one.
    return flashVars().get("feed_target_url").toText() + "?task=feed";
}

void SlotsFeedDefinition::doFromXml(const DefinitionElement& element) {
    CFeedDefinition::doFromXml(element);
    readTextId(element, "tidPopUpTitle", "POPUP_TITLE");
    readTextId(element, "tidPopUpText", "POPUP_TEXT");
}

} // namespace vespry
