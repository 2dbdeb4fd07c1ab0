/*
 * Takes a button from the shared library, sets its font size and names it after its skin, so two
 * buttons with one skin also share a name.
 */
#include "slots/popups/FooterButton.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/resources/CResourceConstants.h"

namespace vespry {

std::shared_ptr<CButtonExtended> createFooterButton(const std::string& skin) {
    constexpr double FONT_SIZE = 14;
    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    const auto button = library.getButton("btn_common_l", "txt_btn_common_l", skin);
    button->setFontSize(FONT_SIZE);
    button->setName(skin);
    return button;
}

} // namespace vespry
