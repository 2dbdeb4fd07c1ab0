/*
 * Makes the lobby's popups through the registered factories and queues them on the lobby. Two are
 * built ahead and kept until destroy(); the welcomes and the hot jackpot are made when shown. Each
 * popup goes through show(), which accepts null, so a factory that is not set just means that
 * nothing appears. The build methods have to run before showWaiting() for the kept popups to show.
 */
#include "slots/lobby/LobbyPopups.h"

#include "core/customizer/PKCustomizerMng.h"
#include "core/popup/CPopup.h"
#include "slots/flow/Factories.h"
#include "slots/lobby/LobbyShared.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/ScratchCardDefinition.h"

namespace vespry {

namespace {

std::shared_ptr<CPopup> createSliding(const Factories::PopupFactory<>& factory, CMessageCenter* center) {
    if (!factory)
        return nullptr;
    const auto popup = factory(center);
    popup->setOpenEffect(CPopup::OPEN_EFFECT_SLIDE_FROM_BOTTOM);
    popup->setCloseEffect(CPopup::CLOSE_EFFECT_SLIDE_TO_BOTTOM);
    return popup;
}

} // namespace

void LobbyPopups::buildScratchcardPopup() {
    mScratchcardPopup = createSliding(Factories::getInstance().scratchcardPopup, mLobby.messageCenter());
}

void LobbyPopups::buildDailyBonusPopup() {
    const Factories& factories = Factories::getInstance();
    mDailyBonusPopup =
        createSliding(Config::FLAG_USE_SOCIAL_PLATFORM ? factories.dailyBonusPopup : factories.dailyBonusSimplePopup,
                      mLobby.messageCenter());
}

void LobbyPopups::destroy() {
    for (std::shared_ptr<CPopup>* kept : {&mScratchcardPopup, &mDailyBonusPopup}) {
        // The member is emptied before its popup is destroyed, so a second destroy() finds nothing
        // to do.
        if (const auto popup = std::exchange(*kept, nullptr))
            popup->destroy();
    }
}

void LobbyPopups::showWaiting() {
    // The bonus is raised only once its countdown has run out, at 0 or below.
    if (Lobby::player().getCollectBonusCompleteCountdown() <= 0)
        showDailyPopup();
    showScratchCardPopup();
    showWelcomePopups();
}

void LobbyPopups::showDailyPopup() {
    show(mDailyBonusPopup);
}

void LobbyPopups::showHotJackpotPopup(const std::string& sku, double amount) {
    if (const auto& factory = Factories::getInstance().hotJackpotPopup)
        show(factory(mLobby.messageCenter(), sku, amount));
}

void LobbyPopups::showScratchCardPopup() {
    ProfilePlayer& player = Lobby::player();
    const int pending = player.getScratchcardPending(ScratchCardDefinition::CARD_SKU_FREE);
    if (pending <= 0)
        return;
    show(mScratchcardPopup);
    // One card is shown for each call: with 3 pending, this stores 2 and the rest wait for later
    // calls.
    player.setScratchcardPending(ScratchCardDefinition::CARD_SKU_FREE, pending - 1);
}

void LobbyPopups::showWelcomePopups() {
    const auto& factory = Factories::getInstance().customizerPopup;
    // Tested ahead of the loop, so that the manager is not asked for a welcome when there is
    // nothing to show it with.
    if (!factory)
        return;
    while (const auto welcome = PKCustomizerMng::getInstance().getNextWelcomePopup())
        show(factory(mLobby.messageCenter(), welcome));
}

void LobbyPopups::show(const std::shared_ptr<CPopup>& popup) {
    if (!popup)
        return;
    popup->centerOnScreen();
    popup->enqueue(mLobby);
}

} // namespace vespry
