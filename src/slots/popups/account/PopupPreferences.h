#pragma once

#include "slots/popups/account/AccountChangePopup.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

class CSlider;
class PopupConfirmFacebook;

/// The lobby's settings: the social account, music and sound, restoring purchases, and the way to more games.
class PopupPreferences final : public AccountChangePopup {
public:
    explicit PopupPreferences(std::string_view layout = "");

    /// Set the message center first: the controls click through it.
    void build();

protected:
    void extendedOpenPreAnimation() override { refreshFacebookButton(); }
    void extendedOpenPostAnimation() override;
    void extendedClosePreAnimation() override;
    void extendedDestroy() override;
    void onChangeAbandoned() override;

private:
    /// `key` ends the names of the row's elements.
    void addRow(CLayoutComposer& composer, const std::string& key, const std::string& icon, std::string_view label);
    void addSlider(CLayoutComposer& composer, const std::string& key, const std::string& knob, bool on, int soundType);
    /// A button of the library, at the place of the composer's element.
    std::shared_ptr<CButtonExtended> addBodyButton(CLayoutComposer& composer, const std::string& place,
                                                   const std::string& element, const std::string& skin,
                                                   ButtonAction action);
    void buildConfirmations();
    void refreshFacebookButton();

    void onFacebookTouch();
    void onPlatformDisconnected(const CNotificationData& data);
    void onRestorePurchases();

    /// Null without a social platform.
    std::shared_ptr<CButtonExtended> mFacebookButton;
    std::shared_ptr<PopupConfirmFacebook> mPopupLoginFacebook;
    std::shared_ptr<PopupConfirmFacebook> mPopupLogoutFacebook;
};

} // namespace vespry
