#pragma once

#include "core/component/CComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace vespry {

class CoinDefinition;
class PopupWarning;

/// Turns the warnings about coins (none left for the bet, no funds, auto spin stopped) into one shared popup, in the
/// lobby and on the machines alike.
class WarningPopupController final : public CComponent {
public:
    WarningPopupController();

    TokenList getTokenList() override;

protected:
    void extendedInit() override {}
    void extendedBegin() override;
    void extendedUpdate(int) override {}
    void extendedUnbuild() override;

private:
    struct Warning {
        std::string title;
        std::string body;
        std::string icon;
        std::string iconGroup;
        /// Without one the button only closes the popup.
        std::function<void()> onAccept;
    };

    void buildPopup();
    void onNotEnoughCoins(const CNotificationData& data);
    void onNotEnoughFunds(const CNotificationData& data);
    void onAutoSpinStopped(const CNotificationData& data);
    void show(const Warning& warning);
    void enqueue();

    void offerCoinsTab();
    void offerPackage(const CoinDefinition& package);
    void offerDeposit();

    std::shared_ptr<PopupWarning> mInfoPopup;
    /// From being queued until it has closed.
    bool mShowing = false;
    /// A warning came while the popup was closing.
    bool mShowAgain = false;
};

} // namespace vespry
