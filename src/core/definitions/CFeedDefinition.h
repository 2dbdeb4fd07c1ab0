#pragma once

#include "core/definitions/PKDef.h"

#include <string>
#include <string_view>

namespace vespry {

/// A post that the player can share on the social network. A text that it does not have is empty.
class CFeedDefinition : public PKDef {
public:
    static constexpr char REWARD_TYPE_NONE[] = "none";
    static constexpr char DEFAULT_LINK[] = "feed_url";

    bool getUsePopup() const { return mUsePopup; }
    const std::string& getRewardType() const { return mRewardType; }
    double getRewardAmount() const { return mRewardAmount; }

    virtual std::string getFeedLink() const { return mLink; }
    /// The address of the picture, with the first occurrence of each placeholder filled in.
    std::string getImageURL(const OrderedMap<std::string>& placeholders = {}) const;

    std::string getFeedTitleToDisplay() const { return getTranslationFromDictionary("FEED_TITLE"); }
    std::string getFeedCaptionToDisplay() const { return getTranslationFromDictionary("FEED_CAPTION"); }
    std::string getFeedDescriptionToDisplay() const { return getTranslationFromDictionary("FEED_DESCRIPTION"); }
    std::string getFeedLinkTextToDisplay() const { return getTranslationFromDictionary("FEED_LINK_TEXT"); }
    std::string getTranslationFromDictionary(std::string_view key) const override;

protected:
    void doFromXml(const DefinitionElement& element) override;

private:
    bool mUsePopup = true;
    std::string mLink = DEFAULT_LINK;
    std::string mRewardType = REWARD_TYPE_NONE;
    double mRewardAmount = 0;
};

} // namespace vespry
