/*
 * Sends bets to a real-money service as notifications and turns its JSON answer into a spin. A
 * round is place, then an answer stored in one of BetableMng's two optional fields, then collect.
 * The mBetstart flag spans the round and holds back further bets until collect clears it.
 */
#include "slots/machine/RealMoneyBets.h"

#include "base/Json.h"
#include "core/config/Config.h"
#include "slots/machine/MachineVisit.h"
#include "slots/machine/SpinsSystem.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/BetableMng.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/rules/LineDefinition.h"

#include <utility>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

constexpr double PENCE_PER_POUND = 100;
/// Wins on no line.
constexpr SpinsSystem::Window FALLBACK_WINDOW{{{5, 9, 0, 6, 6}, {3, 1, 0, 2, 10}, {3, 0, 2, 5, 2}}};

SpinsSystem::Window generateWindowFromBetResponse(const Value& bet) {
    // Without a window list the reels still need something to show, hence the fixed losing window.
    // Otherwise the outer index is the row: entry [1][3] is the second row on the fourth reel.
    if (!bet["window"].isList())
        return FALLBACK_WINDOW;
    SpinsSystem::Window window;
    for (std::size_t row = 0; row < window.size(); ++row) {
        for (std::size_t reel = 0; reel < window[row].size(); ++reel)
            window[row][reel] = bet["window"][row][reel].toInt();
    }
    return window;
}

// The service gets pounds as text. 200 pence become "2" and then "2.00"; text that already has a
// decimal point goes out unchanged.
std::string wagerOf(int pence) {
    const std::string pounds = numberToText(pence / PENCE_PER_POUND);
    return pounds.find('.') == std::string::npos ? pounds + ".00" : pounds;
}

} // namespace

std::string RealMoneyBets::lineSku(int index) {
    return "betline5_" + std::to_string(index);
}

std::vector<std::vector<int>> RealMoneyBets::generatePayLineFromSelection(int lineCount) {
    std::vector<std::vector<int>> lines;
    for (int index = 0; index < lineCount; ++index) {
        // Lines without a definition are skipped, so the result can be shorter than `lineCount`.
        if (const auto line = findDef<LineDefinition>(lineSku(index)))
            lines.push_back(line->getSequence());
    }
    return lines;
}

void RealMoneyBets::place() {
    const BetableMng* service = BetableMng::getInstance();
    if (std::exchange(mBetstart, true) || !service || !service->isAuthorized())
        return;
    const MachinePersistence& state = mVisit.state();
    const auto bet = pooled();
    bet->set("gameID", Config::BETABLE_GAME_ID);
    bet->set("wager", wagerOf(state.betCoins));
    bet->set("payLines", generatePayLineFromSelection(state.betLines));
    bet->set("gameEconomyMode", Config::BETABLE_GAME_ECONOMY_MODE);
    // Free spins are played on the service's credit, which takes a bonus ID and a task of its own.
    if (state.freeSpins > 0)
        bet->set("bonusID", Config::BETABLE_GAME_ID);
    mVisit.sender.send(state.freeSpins > 0 ? START_CREDIT_SYSTEM_BETABLE_BET : START_BETABLE_BET, bet);
}

std::shared_ptr<BetableSpin> RealMoneyBets::collect() {
    BetableMng& service = *BetableMng::getInstance();
    const bool onCredit = service.betCreditSystem.has_value();
    // The answer to a credit bet goes first. Taking it empties the field, so no answer is read
    // twice.
    const auto answer = std::exchange(onCredit ? service.betCreditSystem : service.bet, std::nullopt);
    // An answer that is missing or doesn't parse becomes an empty value, which leads to a payout
    // of 0 and the fallback window.
    const Value bet = Json::parse(answer.value_or("")).value_or(Value());
    service.payout = bet["payout"].toNumber(0);

    mVisit.sender.send(GET_BETABLE_WALLET);
    if (onCredit)
        mVisit.sender.send(GET_BETABLE_CREDIT_WALLET, {{"gameIDs", Config::BETABLE_GAME_ID}});
    mBetstart = false;
    return SpinsSystem::getBetableSpinFromBetResponse(generateWindowFromBetResponse(bet), bet);
}

} // namespace vespry
