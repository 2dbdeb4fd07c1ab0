#pragma once

#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopupMng.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "support/game/GameDriver.h"

#include <memory>
#include <string_view>

namespace vespry {

/// The whole game, with the steps that every popup takes.
class PopupGame : public GameDriver {
public:
    /// Longer than any open or close effect.
    static constexpr double EFFECT_SECONDS = 0.7;

    using GameDriver::GameDriver;

    void awaitOpen(std::string_view name) {
        waitFor(name);
        wait(EFFECT_SECONDS);
    }

    void open(const std::shared_ptr<CPopup>& popup) {
        popup->centerOnScreen();
        popup->enqueue(*this);
        wait(EFFECT_SECONDS);
    }

    void tapAndSettle(std::string_view button) {
        tap(button);
        wait(EFFECT_SECONDS);
    }
};

} // namespace vespry
