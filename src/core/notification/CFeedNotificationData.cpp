/*
 * Fills a feed post from its definition, puts values into its placeholders and lays it out under
 * the keys of the publishing client.
 */
#include "core/notification/CFeedNotificationData.h"

#include "core/definitions/CFeedDefinition.h"

namespace vespry {

// The receiver, the source URL and the feed id don't come from the definition and keep what they
// had.
void CFeedNotificationData::fromDef(const CFeedDefinition& definition) {
    feedSKU = definition.getSku();
    title = definition.getFeedTitleToDisplay();
    caption = definition.getFeedCaptionToDisplay();
    text = definition.getFeedDescriptionToDisplay();
    linkText = definition.getFeedLinkTextToDisplay();
    linkURL = definition.getFeedLink();
    imageURL = definition.getImageURL();
}

ValueMap CFeedNotificationData::createPublishData() const {
    ValueMap post;
    // Unlike the other keys, "to" is missing altogether when no receiver is set.
    if (receiverPlatformID.isSet())
        post["to"] = receiverPlatformID();
    // With the link "page?a=1" and the feed id "7" this gives "page?a=1&fid=7".
    post["urlLink"] = feedID.isSet() ? linkURL() + "&fid=" + feedID() : linkURL.optional();
    post["urlText"] = linkText.optional();
    post["title"] = title.optional();
    post["caption"] = caption.optional();
    post["text"] = text.optional();
    post["urlImage"] = imageURL.optional();
    post["swfUrl"] = sourceURL.optional();
    return post;
}

void CFeedNotificationData::replaceTexts(const ValueMap& replacements) {
    for (const auto& [key, replacement] : replacements) {
        const std::string placeholder = "%" + key + "%";
        for (Text* property : {&title, &caption, &text, &linkText}) {
            std::string content = (*property)();
            // A text without the placeholder isn't written, so an unset entry stays unset. Keys
            // are applied one after another, so a later key can also match inside a text that an
            // earlier one inserted.
            if (const auto position = content.find(placeholder); position != std::string::npos)
                *property = content.replace(position, placeholder.size(), replacement.toText());
        }
    }
}

} // namespace vespry
