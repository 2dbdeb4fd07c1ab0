/*
 * Builds a popup from a content element and its actionButton children, and can empty it while
 * others still hold it.
 */
#include "core/customizer/PKCustomizerPopupDef.h"

#include "base/Numbers.h"

namespace vespry {

PKCustomizerPopupDef::PKCustomizerPopupDef(const XmlNode& content)
    : mId(toInt(content.number("id"))),
      mTitle(content.attribute("title")),
      mText(content.attribute("text")),
      mImageUrl(content.findAttribute("img")) {
    for (const XmlNode* button : content.childrenNamed("actionButton"))
        mButtons.emplace_back(*button);
}

void PKCustomizerPopupDef::destroy() {
    mTitle.clear();
    mText.clear();
    mImageUrl.reset();
    // From here on getButton() gives null for every index, and button pointers taken earlier are
    // invalid.
    mButtons.clear();
}

const PKCustomizerButtonDef* PKCustomizerPopupDef::getButton(int index) const {
    return index >= 0 && index < getNumButtons() ? &mButtons[index] : nullptr;
}

} // namespace vespry
