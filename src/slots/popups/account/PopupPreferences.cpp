/*
 * Shows the settings: the social account's button, the sliders for music and sound, the restore of
 * purchases and a link to more games. The social button opens one of two confirmations built in
 * advance. Accepting sends the platform request and shows the screen lock; cancelling enables the
 * button again. The answer to a disconnect is handled here: it gives the choice back, goes on with
 * the device's account, or asks the device to connect. From there the base class takes the change
 * through logout and login.
 */
#include "slots/popups/account/PopupPreferences.h"

#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/display/widgets/CSlider.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CNotificationDataFactory.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/SoundNotificationData.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "core/utils/CTextMng.h"
#include "engine/text/TextField.h"
#include "platform/Runtime.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundBox.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/popups/PopupLoginFacebook.h"
#include "slots/popups/PopupLogoutFacebook.h"
#include "slots/profile/Profile.h"
#include "texts/common.h"
#include "texts/popups.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using namespace TextIDs;
using CResourceConstants::GROUP_POPUPS;

PopupPreferences::PopupPreferences(std::string_view layout)
    : AccountChangePopup(layout, SlotsComponentName::POPUP_PREFERENCES) {
    // The base already hears the answer to a connect; a disconnect needs its own handler, since
    // what follows depends on the device's account.
    on(PLATFORM_DISCONNECT_RESPONSE, &PopupPreferences::onPlatformDisconnected);
}

// The message center must be set before this runs, since the sliders, the body buttons and the
// confirmations receive its current value here.
void PopupPreferences::build() {
    constexpr double BACK_FONT_SIZE = 14;
    const CTextMng& texts = CTextMng::getInstance();
    const Profile& player = *PersistenceFacade::getInstance().getProfile();
    // Without the social row the other rows have places of their own in the layout: "$music"
    // becomes "$music_nosocial" in each element's name.
    const std::string suffix = Config::FLAG_USE_SOCIAL_PLATFORM ? "" : "_nosocial";
    CLayoutComposer composer("PreferencesPopup", GROUP_POPUPS);

    setTitle("Preferences");
    addContentElement(composer.getTiledSprite("area_panel", "area_label"));
    addContentElement(composer.getTextField("text_info", texts.getText(TID_VESPRY_SETTINGS_BODY)));
    // Without the social platform mFacebookButton stays null, which refreshFacebookButton and
    // onChangeAbandoned allow for.
    if (Config::FLAG_USE_SOCIAL_PLATFORM) {
        addRow(composer, "$facebook", "icon_friends", "Facebook");
        mFacebookButton = addBodyButton(composer, "btn_fb_connect$facebook", "btn_fb_connect", "btn_fb_connect",
                                        [this] { onFacebookTouch(); });
    }
    addRow(composer, "$music" + suffix, "icon_music", "Music");
    addSlider(composer, "$music" + suffix, "btn_music", player.music(), CSoundBox::TYPE_MUSIC);
    addRow(composer, "$sound" + suffix, "icon_sound", "Sound Effects");
    addSlider(composer, "$sound" + suffix, "btn_sound", player.sfx(), CSoundBox::TYPE_SFX);

    const auto restore = addBodyButton(composer, "btn_large_skip$restore", "btn_skip_l", "btn_large_skip",
                                       [this] { onRestorePurchases(); });
    texts.setText(restore, TID_GEN_BUTTON_RESTORE);
    // onRestorePurchases sets this flag, so a popup built after a restore starts with the button
    // disabled.
    restore->setEnabled(!player.getFlag(Profile::FLAG_HAS_RESTORED_PURCHASES_THIS_SESSION));
    const auto moreGames = addBodyButton(composer, "btn_fb_connect$tevola", "btn_social_l", "btn_advertising",
                                         [] { Runtime::current().openAddress(Config::TEVOLA_AD_URL); });
    texts.setText(moreGames, TID_GEN_MORE_GAMES);

    addCloseButton("Back", ResourceConstants::FONT_GROBOLD, BACK_FONT_SIZE);
    setButtonsSound(SlotsSoundList::FX_CLICK);
    finishBuild();
    buildConfirmations();
}

// One key ties a row together: "$music" gives "area_hud$music", "icon$music" and "text$music",
// while the rows share the "area_bg" background.
void PopupPreferences::addRow(CLayoutComposer& composer, const std::string& key, const std::string& icon,
                              std::string_view label) {
    addContentElement(composer.getTiledSprite("area_hud" + key, "area_bg"));
    addContentElement(composer.getImageWithoutPooling("icon" + key, icon));
    addContentElement(composer.getTextField("text" + key, label));
}

void PopupPreferences::addSlider(CLayoutComposer& composer, const std::string& key, const std::string& knob, bool on,
                                 int soundType) {
    const auto slider = composer.getSlider("slide" + key, on, knob);
    // The type is captured for each slider, so music and effects share this code. The trigger only
    // sends the new status and leaves the profile as it is.
    slider->setTrigger([this, soundType](bool playing) {
        const auto command = pooled<SoundNotificationData>();
        command->type = soundType;
        command->status = playing ? SlotsSoundBox::STATUS_PLAY : SlotsSoundBox::STATUS_STOP;
        send(SOUND_STATUS, command);
    });
    slider->setTriggerSound(SlotsSoundList::FX_CLICK);
    slider->setMessageCenter(mMessageCenter);
    addContentElement(slider);
}

std::shared_ptr<CButtonExtended> PopupPreferences::addBodyButton(CLayoutComposer& composer, const std::string& place,
                                                                 const std::string& element, const std::string& skin,
                                                                 ButtonAction action) {
    // The look comes from the button library and the place from the popup's own layout: the
    // restore button is "btn_skip_l" put where "btn_large_skip$restore" lies.
    const auto button = CLayoutComposer("ButtonLibrary", GROUP_POPUPS).getButton(element, "txt_" + element, skin);
    composer.applyTransformationsByName(*button, place);
    // Unlike the footer's, these stay armed while the popup closes, and a change of account begun then would find
    // nobody to hear its answer.
    button->setTrigger([this, action = std::move(action)](CButtonExtended& pressed) {
        if (getState() == STATE_OPENED)
            action(pressed);
    });
    button->setTriggerSound(SlotsSoundList::FX_CLICK);
    button->setMessageCenter(mMessageCenter);
    addContentElement(button);
    return button;
}

void PopupPreferences::buildConfirmations() {
    // Needs no null check, because the confirmations are opened by a touch of this very button.
    const auto onCancel = [this] { mFacebookButton->setEnabled(true); };
    mPopupLoginFacebook = create<PopupLoginFacebook>();
    mPopupLoginFacebook->build(
        [this] {
            // The base hears the answer to this request and carries the change on, or gives the
            // choice back.
            send(PLATFORM_CONNECT, {{"service", Platform::FACEBOOK}, {"connect", true}});
            ScreenLockHolder::show(*this, ScreenLockHolder::ACCOUNT_CHANGE);
        },
        onCancel);
    mPopupLogoutFacebook = create<PopupLogoutFacebook>();
    mPopupLogoutFacebook->build(
        [this] {
            // The answer comes to onPlatformDisconnected, which decides what account the game goes
            // on with.
            send(PLATFORM_DISCONNECT, {{"service", Platform::FACEBOOK}});
            ScreenLockHolder::show(*this, ScreenLockHolder::ACCOUNT_CHANGE);
        },
        onCancel);

    for (const auto& confirmation : {mPopupLoginFacebook, mPopupLogoutFacebook}) {
        confirmation->setMessageCenter(mMessageCenter);
        // Accepting turns the effect off by itself; set here, it is off for a cancel too.
        confirmation->setCloseEffect(CLOSE_EFFECT_NONE);
    }
}

void PopupPreferences::refreshFacebookButton() {
    if (!mFacebookButton)
        return;
    // The label and the texture follow from one look at the login, so they cannot disagree.
    const bool connected = isLoggedWith(Platform::FACEBOOK);
    CTextMng::getInstance().setText(mFacebookButton, connected ? TID_GEN_DISCONNECT : TID_GEN_CONNECT);
    mFacebookButton->setAllTextures(
        CResourceMng::getInstance().getTexture(connected ? "btn_fb_disconnect" : "btn_fb_connect", GROUP_POPUPS));
}

// The canvas is hidden once the popup has finished opening and shown again before it starts
// closing, so it is there during both effects.
void PopupPreferences::extendedOpenPostAnimation() {
    send(HIDE_CANVAS);
}

void PopupPreferences::extendedClosePreAnimation() {
    send(SHOW_CANVAS);
}

void PopupPreferences::extendedDestroy() {
    // The confirmations go before the base is torn down, because their callbacks hold a plain
    // pointer to this popup. Each is checked, since a popup destroyed before build has none.
    for (const auto& confirmation : {mPopupLoginFacebook, mPopupLogoutFacebook}) {
        if (confirmation)
            confirmation->destroy();
    }
    AccountChangePopup::extendedDestroy();
}

void PopupPreferences::onChangeAbandoned() {
    if (mFacebookButton)
        mFacebookButton->setEnabled(true);
    // The account may have changed although the change was abandoned: after a disconnect with no
    // device account to fall back on, the button must now offer to connect.
    refreshFacebookButton();
}

void PopupPreferences::onFacebookTouch() {
    // Stays disabled until a cancel or an abandoned change, so a second touch cannot queue another
    // confirmation.
    mFacebookButton->setEnabled(false);
    CPopup& confirmation = isLoggedWith(Platform::FACEBOOK) ? *mPopupLogoutFacebook : *mPopupLoginFacebook;
    confirmation.centerOnScreen();
    confirmation.enqueue(*this, true);
}

void PopupPreferences::onPlatformDisconnected(const CNotificationData& data) {
    if (data["service"] != Platform::FACEBOOK)
        return;
    if (data["failed"].truthy()) {
        // Lifts the lock and, through onChangeAbandoned, enables the button again.
        abandonChange();
    } else if (isLoggedWithDevice()) {
        // The device's account is still connected, as when the social one was connected after the login had gone on
        // without it. The device does not answer a second connect, so the change goes on with it at once.
        onPlatformConnected();
    } else {
        // The base takes the answer from here, with the lock still up. With a server even a
        // refusal leads on: the game logs out, logIn finds no account, and the choice is given
        // back.
        send(PLATFORM_CONNECT, {{"service", Platform::IOS}, {"connect", true}});
    }
}

void PopupPreferences::onRestorePurchases() {
    send(PURCHASE_SERVICE_RESTORE_PRODUCT_REQUEST);
    ScreenLockHolder::show(*this, ScreenLockHolder::RESTORE);
    // Records that a restore was asked for, not that it succeeded.
    PersistenceFacade::getInstance().getProfile()->setFlag(Profile::FLAG_HAS_RESTORED_PURCHASES_THIS_SESSION, true);
}

} // namespace vespry
