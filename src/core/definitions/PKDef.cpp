/*
 * Reads one rules record from XML and turns its text ids into display text. fromXml fills the
 * common fields, then hands the element to doFromXml for those of the kind. Text ids are stored by
 * name under a display key and looked up only when a text is asked for.
 */
#include "core/definitions/PKDef.h"

#include "base/Strings.h"
#include "core/config/VelumarConfiguration.h"
#include "core/utils/CTextMng.h"
#include "texts/TextIDs.h"

#include <algorithm>
#include <fmt/core.h>

namespace vespry {

bool PKDef::fromXml(const XmlNode& node, const std::string& group) {
    if (!VelumarConfiguration::mDebug && node.attribute("debug") == "1")
        return false;

    const DefinitionElement element(node);
    element.read("sku", mSku);
    element.read("assetFile", mAssetFile);
    element.read("assetId", mAssetId);
    element.read("level", mLevel);
    element.read("feedImg", mFeedImg);
    element.read("groups", mGroups);
    element.read("resourceName", mResourceName);
    readTextId(element, "tidName", KEY_NAME);
    readTextId(element, "tidDesc", KEY_DESC);
    element.read("instantBuildFactor", mInstantBuildFactor);
    readTextId(element, "tidInfo", KEY_INFO);
    // Appended without a duplicate check: a group that the attribute already lists is held twice,
    // and getGroupsCount counts both.
    addGroup(group);
    doFromXml(element);
    return true;
}

bool PKDef::belongsToGroup(std::string_view group) const {
    return std::ranges::find(mGroups, group) != mGroups.end();
}

void PKDef::addToDictionary(std::string_view key, std::string textIdName) {
    mTidDictionary.set(key, std::move(textIdName));
}

// With sku "farm" and no id under "DESC", the result is "FARM_DESC_KEY_NOT_FOUND". An id name that
// TextIDs does not know gives an empty string instead.
std::string PKDef::getTranslationFromDictionary(std::string_view key) const {
    if (mTidDictionary.empty())
        return toUpper(mSku) + "_DICTIONARY_NOT_INITIALIZED";
    const std::string& textIdName = mTidDictionary.get(key);
    if (textIdName.empty())
        return fmt::format("{}_{}_{}", toUpper(mSku), key, KEY_NOT_FOUND);
    const std::optional<int> textId = TextIDs::find(textIdName);
    return textId ? CTextMng::getInstance().getText(*textId) : "";
}

void PKDef::readTextId(const DefinitionElement& element, std::string_view attribute, std::string_view key) {
    if (auto textIdName = element.node().findAttribute(attribute))
        addToDictionary(key, std::move(*textIdName));
}

} // namespace vespry
