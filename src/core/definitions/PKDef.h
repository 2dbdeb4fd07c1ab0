#pragma once

#include "base/Object.h"
#include "base/OrderedMap.h"
#include "core/definitions/DefinitionElement.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vespry {

/// The base of every rule of the game: one record of a rules file, keyed by its sku. It is read-only once its manager
/// is built, except that the customizer may read a further element into it.
class PKDef : public Object {
public:
    static constexpr char GROUP_KEY_DEFAULT[] = "default";

    /// False, and nothing read, for a debug-only element in a release build.
    bool fromXml(const XmlNode& node, const std::string& group = GROUP_KEY_DEFAULT);
    /// Called once, when the manager has read all of its files.
    virtual void build() {}

    const std::string& getSku() const { return mSku; }
    void setSku(std::string sku) { mSku = std::move(sku); }
    const std::string& getSkuToLoad() const { return mSku; }
    int getLevel() const { return mLevel; }
    void setLevel(int level) { mLevel = level; }
    int getTypeId() const { return mTypeId; }
    void setTypeId(int typeId) { mTypeId = typeId; }
    bool isTypeId(int typeId) const { return mTypeId == typeId; }

    virtual std::string getAssetFile() const { return mAssetFile; }
    void setAssetFile(std::string file) { mAssetFile = std::move(file); }
    const std::string& getAssetId() const { return mAssetId; }
    void setAssetId(std::string id) { mAssetId = std::move(id); }
    const std::string& getFeedImg() const { return mFeedImg; }
    void setFeedImg(std::string image) { mFeedImg = std::move(image); }
    const std::string& getResourceName() const { return mResourceName; }
    virtual bool needsToLoadResources() const { return true; }

    const std::vector<std::string>& getGroups() const { return mGroups; }
    void setGroups(std::vector<std::string> groups) { mGroups = std::move(groups); }
    void addGroup(std::string group) { mGroups.push_back(std::move(group)); }
    int getGroupsCount() const { return static_cast<int>(mGroups.size()); }
    bool belongsToGroup(std::string_view group) const;

    std::string getNameToDisplay() const { return getTranslationFromDictionary(KEY_NAME); }
    std::string getDescToDisplay() const { return getTranslationFromDictionary(KEY_DESC); }
    std::string getInfoToDisplay() const { return getTranslationFromDictionary(KEY_INFO); }
    std::string getTooltipTitleToDisplay() const { return getTranslationFromDictionary("TOOLTIP_TITLE"); }
    std::string getTooltipDescToDisplay() const { return getTranslationFromDictionary("TOOLTIP_DESC"); }

    void addToDictionary(std::string_view key, std::string textIdName);
    /// The text of a display key in the current language, or a marker that says what is missing.
    virtual std::string getTranslationFromDictionary(std::string_view key) const;

protected:
    static constexpr char KEY_NAME[] = "NAME";
    static constexpr char KEY_NOT_FOUND[] = "KEY_NOT_FOUND";

    /// Reads the attributes of the kind, after the common ones.
    virtual void doFromXml(const DefinitionElement&) {}
    /// Enters the text id that the attribute names, if it is there, under a display key.
    void readTextId(const DefinitionElement& element, std::string_view attribute, std::string_view key);

private:
    static constexpr char KEY_DESC[] = "DESC";
    static constexpr char KEY_INFO[] = "INFO";

    std::string mSku;
    int mTypeId = -1;
    int mLevel = 0;
    std::string mFeedImg;
    std::vector<std::string> mGroups;
    std::string mAssetId;
    std::string mAssetFile;
    std::string mResourceName;
    int mInstantBuildFactor = 0;
    OrderedMap<std::string> mTidDictionary;
};

} // namespace vespry
