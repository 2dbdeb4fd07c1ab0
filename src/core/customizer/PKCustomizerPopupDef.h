#pragma once

#include "base/Object.h"
#include "base/Xml.h"
#include "core/customizer/PKCustomizerButtonDef.h"

#include <optional>
#include <string>
#include <vector>

namespace vespry {

/// A popup written on the server. Its texts are shown as they are.
class PKCustomizerPopupDef : public Object {
public:
    explicit PKCustomizerPopupDef(const XmlNode& content);

    void destroy();

    int getId() const { return mId; }
    const std::string& getTitle() const { return mTitle; }
    const std::string& getText() const { return mText; }
    const std::optional<std::string>& getImageUrl() const { return mImageUrl; }
    /// Null outside the list.
    const PKCustomizerButtonDef* getButton(int index = 0) const;
    int getNumButtons() const { return static_cast<int>(mButtons.size()); }

private:
    int mId;
    std::string mTitle;
    std::string mText;
    std::optional<std::string> mImageUrl;
    std::vector<PKCustomizerButtonDef> mButtons;
};

} // namespace vespry
