#pragma once

#include "core/popup/CPopup.h"

#include <string>
#include <string_view>

namespace vespry {

/// What the dialogs before and after a bonus game share: the medium frame, the game's title, and the machine's two
/// characters standing in front of it.
class PopupMG : public CPopup {
protected:
    /// `machineName` is the machine's assets group and `skin` the group of its bonus game.
    PopupMG(std::string_view popupName, std::string machineName, std::string skin);

    std::string machineText(std::string_view ending) const;
    /// `name` is what the button reports when it is pressed.
    void addFooterButton(const std::string& name, const std::string& asset, int labelId, ButtonAction action);
    /// Adds the title, draws the frame, and stands the characters on it.
    void finishWithCharacters(bool cheering);

    const std::string mSkin;

private:
    std::string mMachineName;
};

} // namespace vespry
