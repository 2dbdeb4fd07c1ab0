#include "core/popup/PopupLayoutChoice.h"

#include "core/config/EmbeddedAssets.h"
#include "core/popup/CPopup.h"

namespace vespry {

PopupLayoutChoice PopupLayoutChoice::forKey(std::string_view key) {
    const auto basic = [](Mode mode) { return PopupLayoutChoice{CPopup::LAYOUT_BASIC, "LayoutBasicPopup", mode}; };
    const auto tabs = [](Mode mode) { return PopupLayoutChoice{CPopup::LAYOUT_TABS, "LayoutTabPopup", mode}; };
    const auto fixed = [key](std::string_view movie) {
        return PopupLayoutChoice{std::string(key), std::string(movie)};
    };

    if (key == CPopup::LAYOUT_BASIC)
        return basic(Mode::Fixed);
    if (key == CPopup::LAYOUT_FULLSCREEN)
        return basic(Mode::FullScreen);
    if (key == CPopup::LAYOUT_TABS)
        return tabs(Mode::Fixed);
    if (key == CPopup::LAYOUT_TABS_FULLSCREEN)
        return tabs(Mode::FullScreen);
    if (key == CPopup::LAYOUT_MEDIUM)
        return fixed("LayoutMediumPopup");
    if (key == CPopup::LAYOUT_SMALL)
        return fixed("LayoutSmallPopup");
    // A hint's frame shrinks to its lines, so that one of two lines leaves in sight what a frame of five would cover.
    if (key == CPopup::LAYOUT_TUTORIAL)
        return {std::string(key), "LayoutTutorialPopup", Mode::AutoSize};
    return EmbeddedAssets::hasLayout(key) ? fixed(key) : basic(Mode::AutoSize);
}

} // namespace vespry
