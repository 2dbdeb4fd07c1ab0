#pragma once

#include "support/game/GameDriver.h"

#include <utility>

namespace vespry {

/// The flow, the profile and the online services without the screens and features that would send tasks of their own.
class ScreenlessGame : public GameDriver {
public:
    explicit ScreenlessGame(GameOptions options = {}) : GameDriver(withoutScreens(std::move(options))) {}

private:
    static GameOptions withoutScreens(GameOptions options) {
        options.prepare = [prepare = options.prepare](GameDriver& game) {
            Factories& all = Factories::getInstance();
            all.ingameNotificationsMng = all.devicePushNotificationMng = all.effectsMng = all.screenLock = nullptr;
            all.warningPopupController = all.purchaseService = nullptr;
            all.loginScreen = all.selectGameScreen = all.machineScreen = nullptr;
            all.screens = {};
            all.loadingScreen = nullptr;
            all.metrics = nullptr;
            all.warningPopup = nullptr;
            all.levelUpPopup = all.machineUnlockedPopup = nullptr;
            if (prepare)
                prepare(game);
        };
        return options;
    }
};

} // namespace vespry
