/*
 * Builds the lobby bar in steps and connects its buttons to popups. The first step makes the
 * canvas, the profile must be ready before experience and counters, and the popups follow one by
 * one. A button can therefore exist before its popup, which is why the click handlers read the
 * popup members when clicked. Popups from a factory may be null and are then not opened; the
 * power-up info is made here directly.
 */
#include "slots/hud/HudBottomCompact.h"

#include "core/builder/CResourceToken.h"
#include "core/component/CComponentName.h"
#include "core/config/Config.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CTabbedPopup.h"
#include "core/resources/CResourceMng.h"
#include "slots/flow/Factories.h"
#include "slots/flow/GameConstants.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsSoundList.h"
#include "slots/flow/UIConstants.h"
#include "slots/hud/PopupPowerupInfo.h"
#include "slots/notification/SlotsNotificationTask.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;
using SlotsSoundList::FX_CLICK;

namespace {

bool isConnectedTo(std::string_view platform) {
    return PersistenceFacade::getInstance().getExternalConnector()->isLoggedWith(platform);
}

} // namespace

HudBottomCompact::HudBottomCompact() : CoinHud(Place::LOBBY) {
    on(SPIN_END, [this] { showAll(false); });
    on(HIDE_CANVAS, [this] { setVisible(false); });
    on(SHOW_CANVAS, [this] { setVisible(true); });
    on(OPEN_POWERUP_INFO, [this] { mPowerupInfo->enqueue(*this, true); });
    // Preferences and leaderboard stay touchable through a lock, even one that names "all". This
    // depends on running after the handler that Hud's constructor registers for the same tasks.
    for (const Task task : {ACTION_LOCK_UI, ACTION_UNLOCK_UI}) {
        on(task, [this] {
            mPreferencesButton->setTouchable(true);
            mLeaderboardButton->setTouchable(true);
        });
    }
}

TokenList HudBottomCompact::getTokenList() {
    const Factories& factories = Factories::getInstance();
    TokenList steps;
    steps.add<CResourceToken>().then([this] { buildLeftSide(); });
    steps.add().then([this] { buildButtons(); });
    steps.add().after(CComponentName::PROFILE_MNG).then([this] { buildExperience(); });
    steps.add().then([this] {
        buildCounters();
        registerCounter(mPowerups, UIConstants::HUD_POWERUPS_BALANCE);
    });
    steps.add().then([&, this] { mPreferences = makePopup(factories.preferencesPopup, CPopup::LAYOUT_FULLSCREEN); });
    // The shop waits for all three scratch card components. Building it in an earlier step would
    // lose that guarantee for whatever its factory reads.
    steps.add()
        .after(SlotsComponentName::SCRATCH_CARD_TOKEN_DEF_MNG)
        .after(SlotsComponentName::SCRATCH_CARD_SALE_DEF_MNG)
        .after(SlotsComponentName::SCRATCH_CARD_DEF_MNG)
        .then([this] { buildShop(); });
    steps.add().then([this] { buildSocial(); });
    steps.add().then([&, this] { mSocialConnect = makePopup(factories.socialConnectPopup); });
    steps.add().then([&, this] { mProfile = makePopup(factories.profilePopup); });
    steps.add().then([this] { buildPowerupInfo(); });
    return steps;
}

void HudBottomCompact::extendedBegin() {
    CoinHud::extendedBegin();
    // Needs both the server and a Game Center login. It is decided when the HUD begins, and
    // nothing in this class looks again after a later login.
    mLeaderboardButton->setVisible(Config::COMMUNICATION_WITH_SERVER && isConnectedTo(Platform::GAME_CENTER));
}

void HudBottomCompact::buildLeftSide() {
    buildBar(sizedLayout("HudBottomCompact"));
    addSprite("area_value$coins", "", CResourceConstants::GROUP_POPUPS);
    addSprite("area_value$powerup", "", CResourceConstants::GROUP_POPUPS);
    const auto openPreferences = [this] { open(mPreferences); };
    const auto openLeaderboard = [this] { send(OPEN_LEADER_BOARD, {{"board", GameConstants::LEADER_BOARD_BIG_WIN}}); };
    mPreferencesButton = addButton("btn_preferences", openPreferences, FX_CLICK);
    mLeaderboardButton = addButton("btn_game_center", openLeaderboard, FX_CLICK);
    // Hidden until extendedBegin has checked the login, so the button doesn't show up and vanish
    // again.
    mLeaderboardButton->setVisible(false);
}

void HudBottomCompact::buildButtons() {
    buildIcons();
    addButton(
        "btn_profile", [this] { openProfile(); }, FX_CLICK);
    addButton(
        "btn_shop_compact", [this] { openShop(ShopTab::UNCHANGED); }, FX_CLICK);
    if (Config::FLAG_USE_SOCIAL_PLATFORM)
        addButton(
            "btn_social", [this] { openSocial(); }, FX_CLICK);
}

void HudBottomCompact::buildSocial() {
    mSocial = makePopup(Factories::getInstance().socialPopup);
    if (mSocial)
        mSocial->setActiveTab(SocialTab::INBOX);
}

void HudBottomCompact::buildPowerupInfo() {
    mPowerupInfo = create<PopupPowerupInfo>();
    mPowerupInfo->build();
    // makePopup hands the message center to a factory. This popup has no factory, so it is given
    // the message center here, before adopt places and keeps it.
    mPowerupInfo->setMessageCenter(messageCenter());
    adopt(mPowerupInfo);
}

// A popup is null when the game has no factory for it, or while its build step is still to come.
// The click then does nothing.
void HudBottomCompact::open(const std::shared_ptr<CPopup>& popup) {
    if (popup)
        popup->enqueue(*this);
}

void HudBottomCompact::openProfile() {
    // The profile starts on its statistics at each click, unlike the shop button, which keeps the
    // last tab.
    if (mProfile)
        mProfile->setActiveTab(ProfileTab::STATS);
    open(mProfile);
}

void HudBottomCompact::openSocial() {
    // Without a server the player counts as connected and gets the social popup. With a server and
    // no Facebook login, the popup that offers to connect opens instead.
    const bool hasFriends = !Config::COMMUNICATION_WITH_SERVER || isConnectedTo(Platform::FACEBOOK);
    open(hasFriends ? mSocial : mSocialConnect);
}

} // namespace vespry
