#pragma once

#include "slots/popups/GamePopup.h"

#include <memory>

namespace vespry {

class PKCustomizerPopupDef;

/// A welcome popup written on the server: a title, a text, a picture from the web and any number of buttons.
class PopupCustomizer final : public GamePopup {
public:
    static constexpr char RESOURCE_ASSET[] = "PopupIdleLayout";

    explicit PopupCustomizer(std::shared_ptr<PKCustomizerPopupDef> def);

    /// Set the message center first: the buttons send through it.
    void build();

private:
    void addPicture(CLayoutComposer& composer);
    void addButtons();

    std::shared_ptr<PKCustomizerPopupDef> mDef;
};

} // namespace vespry
