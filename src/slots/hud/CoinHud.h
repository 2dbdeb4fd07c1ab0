#pragma once

#include "slots/hud/Hud.h"

#include <memory>
#include <vector>

namespace vespry {

class CPopup;
class CTabbedPopup;

/// A HUD of the coin game: balance, power-ups, experience and level, and the popups that it owns, the shop among them.
class CoinHud : public Hud {
protected:
    explicit CoinHud(Place place);

    void extendedBegin() override;
    void extendedUnbuild() override;

    // Build steps.
    void buildIcons();
    void buildExperience();
    void buildCounters();
    void buildShop();

    /// Makes a popup that the game has been wired with, and keeps it until the HUD goes. Null without the factory.
    template <class Factory, class... Arguments>
    typename Factory::result_type makePopup(const Factory& factory, const Arguments&... arguments) {
        typename Factory::result_type popup = factory ? factory(messageCenter(), arguments...) : nullptr;
        if (popup)
            adopt(popup);
        return popup;
    }
    void adopt(const std::shared_ptr<CPopup>& popup);
    /// `tab` is one of `ShopTab`.
    void openShop(int tab);

    void showLevel();
    void showCoins(bool count);
    void showAll(bool count);

    std::shared_ptr<CNumberField> mPowerups;

private:
    static double levelProgress();

    std::shared_ptr<CFillBar> mExperience;
    std::shared_ptr<CNumberField> mCoins;
    std::shared_ptr<TextField> mLevelNumber;
    std::shared_ptr<TextField> mLevelName;
    std::shared_ptr<CTabbedPopup> mShop;
    std::vector<std::shared_ptr<CPopup>> mPopups;
};

} // namespace vespry
