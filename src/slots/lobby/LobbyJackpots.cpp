/*
 * Holds the last known jackpot of each machine and writes it to the machine's card when that
 * card's timer runs out. Server answers only change the stored values; update() counts down the
 * timers and sends the next request. A card that turns hot on such a refresh is reported through
 * the announced signal.
 */
#include "slots/lobby/LobbyJackpots.h"

#include "core/definitions/DefinitionMng.h"
#include "core/display/widgets/CNumberField.h"
#include "platform/Runtime.h"
#include "slots/lobby/LobbyCarousel.h"
#include "slots/lobby/MachineContainer.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/MachineDefinition.h"

#include <algorithm>

namespace vespry {

void LobbyJackpots::request() {
    // Restarted on sending, not on the answer, so polling goes on if an answer never comes.
    mJackpotServerRequestTimer = JACKPOT_SERVER_REQUEST_INTERVAL;
    mSender.send(SlotsNotificationTask::SERVER_JACKPOT_REQUEST, {});
}

void LobbyJackpots::showFirst(const Value& jackpots) {
    receive(jackpots);
    for (const auto& [sku, jackpot] : mJackpots)
        updateJackpotTextfield(sku, false, false);
}

void LobbyJackpots::receive(const Value& jackpots) {
    for (const auto& [sku, entry] : jackpots.map()) {
        if (!findDef<MachineDefinition>(sku))
            continue;
        Jackpot& jackpot = mJackpots[sku];
        jackpot.amount = entry["amount"].toNumber(0);
        jackpot.hot = entry["isHot"].truthy();
        // A running timer is left alone. Answers can come about every 8000 ms while a timer may be
        // drawn longer than that, so restarting it each time could keep a card from ever
        // refreshing.
        if (!jackpot.timeLeft && jackpot.amount != 0)
            jackpot.timeLeft = drawRefreshInterval();
    }
}

void LobbyJackpots::update(int dt) {
    for (auto& [sku, jackpot] : mJackpots) {
        if (!jackpot.timeLeft)
            continue;
        // Stops at 0: with 30 left and a frame of 40 the result is 0, not -10. If the card cannot
        // be written yet, the timer stays at 0 and the next frame tries again.
        jackpot.timeLeft = std::max(*jackpot.timeLeft - dt, 0);
        if (jackpot.timeLeft == 0)
            updateJackpotTextfield(sku);
    }
    mJackpotServerRequestTimer -= dt;
    if (mJackpotServerRequestTimer <= 0)
        request();
}

void LobbyJackpots::updateJackpotTextfield(std::string_view sku, bool animate, bool mayAnnounce) {
    Jackpot* jackpot = mJackpots.find(sku);
    MachineContainer* card = mCarousel.findCard(sku);
    if (!jackpot || jackpot->amount == 0 || !card || !card->getJackpotTextField())
        return;

    jackpot->timeLeft = drawRefreshInterval();
    card->getJackpotTextField()->set(jackpot->amount, animate);
    // setHotMode is called first so that the card also cools down; the second test keeps cooling
    // down from being announced.
    const bool turnedHot = card->setHotMode(jackpot->hot) && jackpot->hot;
    if (turnedHot && mayAnnounce && Lobby::player().mTutorialComplete)
        announced.emit(std::string(sku), jackpot->amount);
}

void LobbyJackpots::announceHottest() {
    const std::string* hottest = nullptr;
    double best = 0;
    for (const auto& [sku, jackpot] : mJackpots) {
        // Among equal amounts the first in map order wins, and a hot jackpot of 0 is never chosen.
        if (jackpot.hot && jackpot.amount > best) {
            hottest = &sku;
            best = jackpot.amount;
        }
    }
    if (hottest)
        announced.emit(*hottest, best);
}

int LobbyJackpots::drawRefreshInterval() {
    // Gives 5000 up to just under 11000: 8000 - 3000, plus a random part below 6000.
    return JACKPOT_UPDATE_INTERVAL - JACKPOT_UPDATE_INTERVAL_VARIATION +
           Runtime::current().random().below(2 * JACKPOT_UPDATE_INTERVAL_VARIATION);
}

} // namespace vespry
