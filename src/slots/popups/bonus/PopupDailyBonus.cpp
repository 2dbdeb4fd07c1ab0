/*
 * Lays out up to three shares of the timed bonus, each with a title and either an amount or a
 * button, and keeps them current. The clock drives it: advanceTime calls updateAmounts about once
 * a second, which takes fresh figures from amounts() and hands them to the total and to
 * Share::show. The fan state is read in build and later changed by a server message or a touch,
 * and it shows at the next refresh. The collect itself runs in the base class, which calls the
 * same amounts() override, so the sum paid follows the same rules as the sum shown.
 */
#include "slots/popups/bonus/PopupDailyBonus.h"

#include "base/Numbers.h"
#include "core/config/Config.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/net/IExternalConnector.h"
#include "core/resources/CResourceConstants.h"
#include "core/utils/CTextMng.h"
#include "core/utils/PKStringUtils.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/text/TextField.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/LevelDefinition.h"
#include "slots/rules/SettingsDef.h"
#include "texts/common.h"
#include "texts/popups.h"

#include <algorithm>

namespace vespry {

using namespace SlotsNotificationTask;
using namespace TextIDs;

namespace {

constexpr double REFRESH_SECONDS = 1;

void openOnHostPage(const char* dialog) {
    PersistenceFacade::getInstance().getExternalConnector()->requestTask("open", ValueMap{{"name", dialog}});
}

} // namespace

PopupDailyBonus::PopupDailyBonus() : CollectPopup(SlotsComponentName::POPUP_DAILY_BONUS) {
    // The answer comes in two forms: a text counts by its truth value, anything else as a list of
    // likes, where one entry is enough. Only the flag changes here; the display follows at the
    // next refresh.
    on(SERVER_ISFAN_RECEIVED, [this](const CNotificationData& data) {
        const Value& likes = data["data"];
        mIsFan = likes.isText() ? likes.truthy() : !likes.list().empty();
    });
}

void PopupDailyBonus::build() {
    const PersistenceFacade& persistence = PersistenceFacade::getInstance();
    mIsFan = persistence.getIsFan();
    mLikeBonus = persistence.getSettings()->getLikeBonus();
    // Read before the introduction is composed, because the body text names this cap; amounts()
    // applies it later.
    mCapFriends = persistence.getSettings()->getFriendsCollectLimit();

    // The layout holds a second set of elements for the case without a like button. The friends'
    // title, for example, is then "text_title$2_nolike" instead of "text_title$2".
    const std::string suffix = Config::FLAG_USE_LIKE_BUTTON ? "" : "_nolike";
    CLayoutComposer composer("LayoutDailyBonus", CResourceConstants::GROUP_POPUPS);
    composeIntroduction(composer, CTextMng::getInstance().getText(TID_VESPRY_WELCOME_BODY, mCapFriends));
    mBaseShare = addShare(composer, suffix, "icon_coin_05" + suffix, "icon_coin_05", TID_VESPRY_WELCOME_RETURN_TITLE);
    if (Config::FLAG_USE_LIKE_BUTTON) {
        mLikeShare = addShare(composer, "$1", "icon_like", "icon_like", TID_VESPRY_WELCOME_LIKE_TITLE);
        mLikeShare->button = addSocialButton(composer, "", TID_GEN_BUTTON_LIKE_US, [this] { onLikeTouch(); });
    }
    mFriendsShare =
        addShare(composer, "$2" + suffix, "icon_friends" + suffix, "icon_friends", TID_VESPRY_WELCOME_FRIEND_TITLE);
    mFriendsShare.button = addSocialButton(composer, "$1" + suffix, TID_GEN_BUTTON_INVITE, [this] { onInviteTouch(); });
    addContentElement(composer.getTextField("text_plus" + suffix, "+"));
    if (mLikeShare)
        addContentElement(composer.getTextField("text_plus$1", "+"));
    addContentElement(composer.getTextField("text_equal" + suffix, "="));
    finishWithTotal(composer);

    // Joins the clock only when all shares and the total exist, as updateAmounts writes to them.
    // The direct call after it fills in the figures without waiting for the first refresh.
    Engine::current().clock().add(*this);
    updateAmounts();
}

// Adds the elements of one share to the body and returns those that change later. `iconElement`
// names the place in the layout and `icon` the picture put there, so the place can carry a suffix
// while the picture stays the same.
PopupDailyBonus::Share PopupDailyBonus::addShare(CLayoutComposer& composer, const std::string& suffix,
                                                 const std::string& iconElement, const std::string& icon, int titleId) {
    Share share;
    share.title = composer.getTextField("text_title" + suffix, CTextMng::getInstance().getText(titleId));
    share.value = composer.getTextField("text_value" + suffix, " ");
    share.coin = fittedPicture(composer, "icon_coins" + suffix, ResourceConstants::IMAGE_ICON_COINS,
                               ResourceConstants::GROUP_HUD);

    addContentElement(composer.getTiledSprite("area_label" + suffix, "area_label"));
    addContentElement(fittedPicture(composer, iconElement, icon));
    addContentElement(share.title);
    addContentElement(share.coin);
    addContentElement(share.value);
    return share;
}

std::shared_ptr<CButtonExtended> PopupDailyBonus::addSocialButton(CLayoutComposer& composer, const std::string& suffix,
                                                                  int labelId, ButtonAction action) {
    CLayoutComposer library("ButtonLibrary", CResourceConstants::GROUP_POPUPS);
    // The library holds either the medium button or the small one, and the popup's layout must
    // name its place after the same element. With the medium one, the suffix "$1" leads to
    // "btn_social_m$1".
    const bool medium = library.areaExist("btn_social_m");
    const std::string element = medium ? "btn_social_m" : "btn_social_s";
    const auto button = library.getButton(element, "txt_" + element, medium ? "btn_social" : "btn_little_social");
    composer.applyTransformationsByName(*button, element + suffix);
    button->setName(element + suffix);
    button->setText(CTextMng::getInstance().getText(labelId));
    button->setTrigger(std::move(action));
    button->setTriggerSound(SlotsSoundList::FX_CLICK);
    // The message center may come after the build.
    button->setSendFunction([this](Task task, CNotificationData* data) { sendMessage(task, data); });
    addContentElement(button);
    return button;
}

CollectPopup::Amounts PopupDailyBonus::amounts() const {
    const PersistenceFacade& persistence = PersistenceFacade::getInstance();
    Amounts result = CollectPopup::amounts();
    // Set even while the countdown runs, since the title of the friends' share shows the count all
    // the time. With 12 neighbours and a cap of 10 it is 10, and at 50 coins each the share is
    // worth 500 once the bonus is ready.
    result.friends = std::min(persistence.getNeighboursCount(), mCapFriends);
    if (secondsLeft() <= 0) {
        const double perFriend = persistence.getProfile()->getXPLevelDef()->getCollectFriendAmount();
        // Being a fan brings nothing when the like share was not built.
        result.likeCoins = mLikeShare && mIsFan ? mLikeBonus : 0;
        result.friendsCoins = perFriend * result.friends;
    }
    return result;
}

void PopupDailyBonus::advanceTime(double seconds) {
    mUpdateTime += seconds;
    if (mUpdateTime > REFRESH_SECONDS) {
        // Takes off one second instead of starting from zero, so the remainder counts towards the
        // next refresh: steps of 0.4 reach 1.2, refresh and leave 0.2. One call refreshes at most
        // once, even after a long step.
        mUpdateTime -= REFRESH_SECONDS;
        updateAmounts();
    }
}

void PopupDailyBonus::updateAmounts() {
    // The clock goes on calling after the profile has been dropped, and the figures below cannot
    // be worked out without it. The texts then keep their last state.
    if (!PersistenceFacade::getInstance().getProfilePlayer())
        return;
    const Amounts now = amounts();
    showTotal(now);
    mBaseShare.show(true, now.coins);
    if (mLikeShare)
        mLikeShare->show(mIsFan, now.likeCoins);
    CTextMng::getInstance().setText(mFriendsShare.title, TID_VESPRY_WELCOME_FRIEND_TITLE, now.friends);
    mFriendsShare.show(now.friends > 0, now.friendsCoins);
}

// An earned share shows the time left while the countdown runs, and its coin and amount when it is
// over. One that is not earned shows only its title and button. The level's share has no button
// and is always passed as earned.
void PopupDailyBonus::Share::show(bool earned, double amount) const {
    const double seconds = secondsLeft();
    if (button)
        button->setVisible(!earned);
    coin->setVisible(earned && seconds <= 0);
    value->setVisible(earned);
    value->setText(seconds > 0 ? CTextMng::convertSecondsToTimeString(toInt64(seconds))
                               : PKStringUtils::numberFormat(amount));
}

void PopupDailyBonus::onLikeTouch() {
    // Outside the browser the touch only sends a request; the flag waits for the message handled
    // in the constructor.
    if (!Config::BROWSER) {
        send(SERVER_FAN_REQUEST);
        return;
    }
    openOnHostPage("like");
    // Without a server no answer can be expected, so the touch itself counts as the like.
    if (!Config::COMMUNICATION_WITH_SERVER)
        mIsFan = true;
}

void PopupDailyBonus::onInviteTouch() {
    if (Config::BROWSER)
        openOnHostPage("invite");
    else
        send(SOCIAL_INVITE_FRIENDS);
}

} // namespace vespry
