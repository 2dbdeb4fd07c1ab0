/*
 * Reads lists of power-up skus from local user data and hands them out in turn.
 */
#include "slots/profile/PowerupsSystem.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Xml.h"
#include "core/config/Config.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/PKDebug.h"
#include "slots/flow/ResourceConstants.h"

namespace vespry {

void PowerupsSystem::init() {
    if (Config::COMMUNICATION_WITH_SERVER)
        return;
    PKDebug::traceCh(PKDebug::CHANNEL_DORMANT, "POWERUPS_SYSTEM::init()");
    read(CResourceMng::getInstance().getXML("spins", ResourceConstants::GROUP_USERDATA));
}

void PowerupsSystem::read(const XmlNode& spins) {
    for (const XmlNode* list : spins.childrenNamed("Powerups")) {
        // An entry whose text does not parse still takes a place in its list.
        for (const XmlNode* entry : list->childrenNamed("Powerup"))
            mPowerups[list->attribute("type")].push_back(Json::parse(entry->text).value_or(Value())["sku"].toText());
    }
}

std::string PowerupsSystem::getNextPowerup(std::string_view listType) {
    const std::vector<std::string>& skus = mPowerups.get(listType);
    // Returning here leaves the shared position as it was and keeps a size of zero out of the
    // wrapping.
    if (skus.empty())
        return "";
    // Starting from -1, the first call gives entry 0; in a list of three, 2 + 1 wraps to 0.
    mCurrentPowerupIndex = wrapIndex(mCurrentPowerupIndex + 1, static_cast<int>(skus.size()));
    return skus[mCurrentPowerupIndex];
}

} // namespace vespry
