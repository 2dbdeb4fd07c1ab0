/*
 * Reads a post's link, reward and text ids from its element, and gives out its picture address and
 * translated texts.
 */
#include "core/definitions/CFeedDefinition.h"

#include "base/Strings.h"
#include "core/resources/CResourceMng.h"

namespace vespry {

std::string CFeedDefinition::getImageURL(const OrderedMap<std::string>& placeholders) const {
    std::string file = getAssetFile();
    if (file.empty())
        return file;
    // Runs in the order of the map, so a later placeholder can also match text that an earlier
    // value put in.
    for (const auto& [placeholder, value] : placeholders)
        file = replaceFirst(file, placeholder, value);
    return CResourceMng::getInstance().getFileURL(file, true);
}

std::string CFeedDefinition::getTranslationFromDictionary(std::string_view key) const {
    const std::string text = PKDef::getTranslationFromDictionary(key);
    // The base marks a missing text by ending it in KEY_NOT_FOUND, which must not reach the
    // player.
    return text.ends_with(KEY_NOT_FOUND) ? "" : text;
}

void CFeedDefinition::doFromXml(const DefinitionElement& element) {
    element.readFlag("popUp", "1", mUsePopup);
    element.read("feedLink", mLink);
    element.read("reward", mRewardType);
    element.read("amount", mRewardAmount);
    readTextId(element, "tidFeedTitle", "FEED_TITLE");
    readTextId(element, "tidFeedCaption", "FEED_CAPTION");
    readTextId(element, "tidFeedDescription", "FEED_DESCRIPTION");
    readTextId(element, "tidFeedLink", "FEED_LINK_TEXT");
}

} // namespace vespry
