#pragma once

#include "core/notification/CNotificationData.h"

namespace vespry {

class CFeedDefinition;

/// A post for the feed of the social network.
class CFeedNotificationData final : public CNotificationData {
public:
    Text receiverPlatformID{this, "to"};
    Text title{this, "title"};
    Text caption{this, "caption"};
    Text text{this, "text"};
    Text linkText{this, "linkText"};
    Text linkURL{this, "linkURL"};
    Text imageURL{this, "imageURL"};
    Text sourceURL{this, "sourceURL"};
    /// The id that the game server gave the post.
    Text feedID{this, "fid"};
    Text feedSKU{this, "feedSKU"};

    void fromDef(const CFeedDefinition& definition);
    /// The post in the form that the social network's client takes.
    ValueMap createPublishData() const;
    /// For each key, replaces the first "%key%" of each text.
    void replaceTexts(const ValueMap& replacements);
};

} // namespace vespry
