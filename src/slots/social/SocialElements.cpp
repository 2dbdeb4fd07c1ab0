/*
 * Shortens names, places library buttons and ignores presses during a drag.
 */
#include "slots/social/SocialElements.h"

#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/display/widgets/CScrollableContainer.h"
#include "core/resources/CResourceConstants.h"

#include <utility>

namespace vespry::SocialElements {

std::string fitName(std::string_view name, std::size_t letters) {
    const auto continuesLetter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    std::size_t seen = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Counting the first byte of each UTF-8 character keeps the cut from splitting one: with a
        // limit of 3, "Anna" becomes "Ann..." and "Ann" stays whole.
        if (!continuesLetter(name[i]) && ++seen > letters)
            return std::string(name.substr(0, i)) + "...";
    }
    return std::string(name);
}

std::shared_ptr<CButtonExtended> libraryButton(const std::string& element, const std::string& skin,
                                               const CLayoutComposer& layout, const std::string& place) {
    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    const auto button = library.getButton(element, "txt_" + element, skin);
    // The library gives the look, and the caller's layout gives the position.
    layout.applyTransformationsByName(*button, place);
    button->setName(place);
    return button;
}

ButtonAction unlessDragged(const CScrollableContainer& list, ButtonAction action) {
    // The list is held by reference and must outlive the action, which asks for the drag state at
    // the moment of the press.
    return [&list, action = std::move(action)](CButtonExtended& button) {
        if (!list.isDragged())
            action(button);
    };
}

} // namespace vespry::SocialElements
