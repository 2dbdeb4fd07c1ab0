/*
 * Fills the coin HUDs from the player's profile and owns their popups. Derived classes run the
 * build steps in their token lists, then extendedBegin puts in the first values without counting,
 * and tasks refresh them later. Every refresh reads the player anew. Popups pass through adopt,
 * which places them and keeps them until the HUD is unbuilt.
 */
#include "slots/hud/CoinHud.h"

#include "core/display/widgets/CFillBar.h"
#include "core/display/widgets/CNumberField.h"
#include "core/popup/CTabbedPopup.h"
#include "slots/flow/Factories.h"
#include "slots/flow/PopupTabs.h"
#include "slots/flow/ResourceConstants.h"
#include "slots/flow/UIConstants.h"
#include "slots/notification/SlotsEffectsConstants.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/LevelDefinition.h"

#include <utility>

namespace vespry {

using namespace SlotsNotificationTask;

CoinHud::CoinHud(Place place) : Hud(place) {
    for (const Task task : {UPDATE_HUD, PROFILE_XP_CHANGE})
        on(task, [this, place] { showAll(place == Place::MACHINE); });
    on(PROFILE_XP_LEVEL_UP, [this] {
        // Emptying the bar first makes it fill from zero to the progress in the new level, instead
        // of running backwards from its old, higher value.
        mExperience->set(0, false);
        mExperience->set(levelProgress());
    });
    on(OPEN_SHOP, [this](const CNotificationData& data) { openShop(data["tab"].toInt()); });
}

void CoinHud::extendedBegin() {
    Hud::extendedBegin();
    mExperience->set(levelProgress(), false);
    showAll(false);
}

void CoinHud::extendedUnbuild() {
    // A popup that is still open may send tasks as it goes, so the bar goes last.
    for (const auto& popup : std::exchange(mPopups, {}))
        popup->destroy();
    Hud::extendedUnbuild();
}

void CoinHud::buildIcons() {
    addImage(ResourceConstants::IMAGE_ICON_COINS);
    addImage(ResourceConstants::IMAGE_ICON_POWERUP);
}

void CoinHud::buildExperience() {
    mExperience = addFillbar("bar_experience", SlotsEffectsConstants::NF_SET_LENGTH);
    addImage("icon_experience");
    mLevelNumber = addTextField("text_level_number", "");
    mLevelName = addTextField("text_level_info", "");
}

void CoinHud::buildCounters() {
    // Reads the player at once, so the profile must be there before this step runs.
    mCoins = addCounter("text_coins", player().getCoins());
    mPowerups = addCounter("text_powerup", player().getPowerupsTotal());
    registerCounter(mCoins, UIConstants::HUD_COINS_BALANCE);
}

void CoinHud::buildShop() {
    mShop = makePopup(Factories::getInstance().shopPopup);
    if (mShop)
        mShop->setActiveTab(ShopTab::POWERUPS);
}

void CoinHud::adopt(const std::shared_ptr<CPopup>& popup) {
    popup->setOpenEffect(CPopup::OPEN_EFFECT_SLIDE_FROM_BOTTOM);
    popup->setCloseEffect(CPopup::CLOSE_EFFECT_SLIDE_TO_BOTTOM);
    popup->centerOnScreen();
    mPopups.push_back(popup);
}

void CoinHud::openShop(int tab) {
    if (!mShop)
        return;
    // UNCHANGED keeps the tab used last. If the shop is already open, a request only switches its
    // tab and doesn't queue it a second time.
    if (tab != ShopTab::UNCHANGED)
        mShop->setActiveTab(tab);
    if (!mShop->isOpen())
        mShop->enqueue(*this);
}

void CoinHud::showLevel() {
    mExperience->set(levelProgress());
    mLevelNumber->setText(std::to_string(player().getXPLevel()));
    mLevelName->setText(player().getStatus());
}

void CoinHud::showCoins(bool count) {
    mCoins->set(player().getCoins(), count);
}

void CoinHud::showAll(bool count) {
    showLevel();
    showCoins(count);
    mPowerups->set(player().getPowerupsTotal(), count);
}

double CoinHud::levelProgress() {
    // The result is used as a fraction: 0.25 sets the bar to a quarter of MAX_VALUE.
    return player().getXPLevelDef()->getProgressPercentage(player().getXP()) * CFillBar::MAX_VALUE;
}

} // namespace vespry
