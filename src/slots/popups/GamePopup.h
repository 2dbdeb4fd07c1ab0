#pragma once

#include "core/popup/CPopup.h"

#include <memory>
#include <string>
#include <string_view>

namespace vespry {

/// What the popups that bring news and rewards have in common: the standard footer buttons, and pictures that fit
/// their place whatever size they were drawn at.
class GamePopup : public CPopup {
protected:
    static constexpr char SKIN_ACCEPT[] = "btn_large";
    static constexpr char SKIN_SKIP[] = "btn_large_skip";

    explicit GamePopup(std::string_view name, std::string_view layout = LAYOUT_MEDIUM,
                       AutoCenter autoCenter = AUTO_CENTER_BOTH)
        : CPopup(layout, name, autoCenter) {}

    /// With the click sound. Without an action the button closes the popup.
    std::shared_ptr<CButtonExtended> addFooterButton(const std::string& skin, std::string_view label,
                                                     ButtonAction action = nullptr);
    /// For a button that leads elsewhere. Later closings are as sudden.
    void closeAtOnce();

    /// The picture in the middle of the element, as large as fits and named after it. One that the group lacks leaves
    /// the place empty. The defaults are the composer's.
    static DisplayObjectPtr fittedPicture(const CLayoutComposer& composer, const std::string& element,
                                          const std::string& asset = {}, const std::string& group = {});
};

} // namespace vespry
