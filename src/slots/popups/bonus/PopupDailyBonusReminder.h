#pragma once

#include "slots/popups/GamePopup.h"

#include <memory>

namespace vespry {

/// Tells a player at a machine how long it is until the timed bonus, or that it waits in the lobby.
class PopupDailyBonusReminder final : public GamePopup {
public:
    PopupDailyBonusReminder();

    void build();

protected:
    void extendedUpdate(int /*dt*/) override { updateText(); }

private:
    void updateText();

    std::shared_ptr<TextField> mText;
    double mLastCountdown = -1;
};

} // namespace vespry
