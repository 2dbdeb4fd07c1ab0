/*
 * Keeps a popup's buttons in a vector whose index is the slot number, sets the footer's buttons in
 * a row, and hands actions and sounds to the buttons or takes them back. put and setSounds change
 * only what a slot stores; a button learns of it when arm next runs.
 */
#include "core/popup/PopupButtons.h"

#include "core/display/widgets/CButtonExtended.h"

#include <algorithm>

namespace vespry {

namespace {

/// The button's size at rest, which neither a hover nor a press changes.
Rect restingSize(const CButtonExtended& button) {
    return button.transform().apply(button.content()->bounds());
}

} // namespace

std::shared_ptr<CButtonExtended> PopupButtons::at(int index) const {
    return index >= 0 && index < size() ? mSlots[index].button : nullptr;
}

int PopupButtons::indexOf(const CButtonExtended& button) const {
    const auto found = std::ranges::find(mSlots, &button, [](const Slot& slot) { return slot.button.get(); });
    return found == mSlots.end() ? -1 : static_cast<int>(found - mSlots.begin());
}

void PopupButtons::put(int index, Slot slot) {
    // Never shrinks the vector: put(3) on one slot makes four, with 1 and 2 empty.
    mSlots.resize(std::max(size(), index + 1));
    mSlots[index] = std::move(slot);
}

void PopupButtons::setSounds(const std::string& sound) {
    for (Slot& slot : mSlots)
        slot.sound = sound;
}

void PopupButtons::arrangeAlong(const Rect& footer) const {
    std::vector<CButtonExtended*> row;
    double freeWidth = footer.width;
    for (int index = BUTTON_REGISTERED_FOOTER_FIRST; index < size(); ++index) {
        if (const auto button = at(index)) {
            row.push_back(button.get());
            freeWidth -= restingSize(*button).width;
        }
    }
    const auto count = static_cast<double>(row.size());
    // The same gap goes before, between and after the buttons. With a footer 300 wide and two
    // buttons of 60, 180 is free, the gap is 180 / 3 = 60, and the buttons start at 60 and 180.
    // Dividing by count + 1 also keeps an empty row from dividing by zero.
    const double gap = AUTO_ARRANGE_ALONG_FOOTER ? freeWidth / (count + 1) : SPACE_BETWEEN_BUTTONS;
    double x = footer.x + (freeWidth - gap * (count - 1)) / 2;
    for (CButtonExtended* button : row) {
        const Rect face = restingSize(*button);
        button->setPosition(x, footer.y + (footer.height - face.height) / 2);
        x += face.width + gap;
    }
}

void PopupButtons::arm(const SendFunction& send) const {
    for (const Slot& slot : mSlots) {
        if (!slot.button)
            continue;
        slot.button->setTrigger(slot.action);
        slot.button->setTriggerSound(slot.sound);
        // Without a function to pass on, the button keeps the one it has.
        if (send)
            slot.button->setSendFunction(send);
    }
}

void PopupButtons::disarm() const {
    for (const Slot& slot : mSlots) {
        if (!slot.button)
            continue;
        slot.button->setTrigger(nullptr);
        slot.button->setTriggerSound(std::nullopt);
        slot.button->setSendFunction(nullptr);
    }
}

} // namespace vespry
