#pragma once

#include "base/Geometry.h"
#include "core/display/widgets/ButtonAction.h"
#include "core/notification/ISubNotifyReceiver.h"

#include <memory>
#include <string>
#include <vector>

namespace vespry {

/// A popup's buttons in numbered slots: the close button's first, then those of the footer. A button gets its action
/// and its sound only while it is armed. A slot that is emptied stays, so the later ones keep their numbers.
class PopupButtons {
public:
    static constexpr int BUTTON_REGISTERED_CLOSE = 0;
    static constexpr int BUTTON_REGISTERED_FOOTER_FIRST = 1;
    /// Whether the footer's buttons spread over its whole width, or stand together in its middle.
    static constexpr bool AUTO_ARRANGE_ALONG_FOOTER = true;
    static constexpr double SPACE_BETWEEN_BUTTONS = 8;

    struct Slot {
        std::shared_ptr<CButtonExtended> button;
        ButtonAction action;
        std::string sound;
    };

    int size() const { return static_cast<int>(mSlots.size()); }
    /// Null for an empty slot and outside the slots.
    std::shared_ptr<CButtonExtended> at(int index) const;
    /// -1 for a button that is not registered.
    int indexOf(const CButtonExtended& button) const;

    /// Adds empty slots as needed.
    void put(int index, Slot slot);
    void setSounds(const std::string& sound);
    void arrangeAlong(const Rect& footer) const;

    void arm(const SendFunction& send) const;
    void disarm() const;

private:
    std::vector<Slot> mSlots{BUTTON_REGISTERED_FOOTER_FIRST};
};

} // namespace vespry
