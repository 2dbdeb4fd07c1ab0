#include "ControlsGame.h"

#include "base/Numbers.h"
#include "core/net/IExternalConnector.h"
#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopupMng.h"
#include "slots/controls/powerup/PowerupButton.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/PowerupDefinition.h"
#include "slots/rules/PowerupDefinitionMng.h"
#include "support/Driver.h"
#include "support/game/LoadedRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;
using Outcome = server::ForcedSpin;

/// One spin played under a power-up, as the controls were told of it and as the server booked it.
struct Seen {
    bool free = false;
    double bet = 0;
    double income = 0;
    double incomeMult = 1;
    bool refunded = false;
    bool shownAsAnswered = false;
    /// What the server added to the balance that the client had when the reels stopped.
    double booked = 0;
    Value answer;

    double paid() const { return income * incomeMult; }
    bool won() const { return !answer["prizes"].list().empty(); }
};

/// One kind of power-up: the outcomes forced, spin after spin, while it lasts, and what they must show beyond the
/// agreement of client and server.
struct Kind {
    const char* sku;
    std::vector<Outcome> outcomes;
    std::function<void(const PowerupDefinition&, const std::vector<Seen>&)> expect = nullptr;
    /// The server's mark of its second chance in every answer, or none.
    const char* mark = nullptr;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.sku;
}

double factorOf(const PowerupDefinition& powerup) {
    return Value(powerup.getParamValue("factor")).toNumber(0);
}

void multiplies(const PowerupDefinition& powerup, const std::vector<Seen>& spins) {
    for (const Seen& spin : spins)
        EXPECT_EQ(spin.incomeMult, factorOf(powerup)) << spin.answer;
    EXPECT_TRUE(std::ranges::any_of(spins, &Seen::won));
}

void refundsLosses(const PowerupDefinition&, const std::vector<Seen>& spins) {
    for (const Seen& spin : spins) {
        EXPECT_EQ(spin.refunded, !spin.won()) << spin.answer;
        if (!spin.won()) {
            EXPECT_EQ(spin.paid(), spin.bet);
        }
    }
}

/// Each win in a row multiplies by one more, up to the factor; a loss starts again.
void growsWithTheStreak(const PowerupDefinition& powerup, const std::vector<Seen>& spins) {
    constexpr double FIRST = 2;
    double next = FIRST;
    std::set<double> reached;
    for (const Seen& spin : spins) {
        if (!spin.won()) {
            next = FIRST;
            continue;
        }
        EXPECT_EQ(spin.incomeMult, next) << spin.answer;
        reached.insert(spin.incomeMult);
        next = std::min(next + 1, factorOf(powerup));
    }
    EXPECT_EQ(reached.size(), factorOf(powerup) - FIRST + 1) << "the streak reached its top";
}

/// Each paid spin is followed by its extra ones, and the last of them comes before the end.
void addsExtraSpins(const PowerupDefinition& powerup, const std::vector<Seen>& spins) {
    const auto extra = toInt(Value(powerup.getParamValue("freespins")).toNumber(0));
    ASSERT_GT(extra, 0);
    ASSERT_EQ(spins.size(), static_cast<std::size_t>(powerup.getCooldown() * (extra + 1)));
    for (std::size_t spin = 0; spin < spins.size(); ++spin)
        EXPECT_EQ(spins[spin].free, spin % (extra + 1) != 0) << spin;
}

const Outcome WIN{.lines = Outcome::ONE_LINE};
const Outcome LOSS{};

const Kind KINDS[] = {
    {"powerup_01", {WIN, LOSS, {.lines = Outcome::SEVERAL_LINES}}, multiplies},
    {"powerup_02", {WIN, LOSS}, nullptr, "of"},
    {"powerup_03", {WIN, LOSS}, nullptr, "anc"},
    {"powerup_04", {{.lines = Outcome::WITH_WILD}, LOSS}, multiplies},
    {"powerup_05", {WIN, LOSS}, nullptr, "twist"},
    {"powerup_06", {LOSS, WIN}, refundsLosses},
    {"powerup_07", {WIN, WIN, WIN, WIN, LOSS, WIN}, growsWithTheStreak},
    {"powerup_08", {WIN}, addsExtraSpins},
};

class PowerupsByTouch : public testing::TestWithParam<Kind> {};

/// Fills the button, rolls it and uses the power-up by touch, then plays its spins by touch until it ends.
TEST_P(PowerupsByTouch, WhatTheSpinsPayIsWhatTheServerBooks) {
    const Kind& kind = GetParam();
    ControlsGame game;
    MachinePersistence& visit = game.visit();
    const auto powerup = findDef<PowerupDefinition>(kind.sku);
    const int usedBefore = game.controls().player().powerupsUsed;
    game.usePowerupByTouch(kind.sku);
    EXPECT_EQ(game.controls().player().powerupsUsed, usedBefore + 1);
    EXPECT_EQ(game.controls().player().powerups.count(kind.sku), 0u);
    EXPECT_EQ(game.player().getPowerupAmount(kind.sku), 0);
    EXPECT_EQ(game.get<PowerupButton>("btn_powerup")->getState(), PowerupButton::STATE_COOLDOWN);
    EXPECT_FALSE(game.canTap("btn_powerup"));
    EXPECT_EQ(game.text("FeedbackArea1/text_total_win_value"), std::to_string(powerup->getCooldown()));

    std::vector<Seen> spins;
    std::vector<std::string> countdown;
    std::size_t forced = 0;
    bool free = false;
    game.messageCenter().sending.connect(game.lifetime(), [&](Task task, const CNotificationData* data) {
        if (task == SPIN_START) {
            free = (*data)["freespin"].truthy();
            game.controls().forceSpin(kind.outcomes[forced++ % kind.outcomes.size()]);
        } else if (task == SPIN_END && game.tasks().count(POWERUP_END) == 0) {
            const Value answer = game.lastAnswer();
            spins.push_back({.free = free,
                             .bet = visit.getBet(),
                             .income = (*data)["income"].toNumber(),
                             .incomeMult = (*data)["incomeMult"].toNumber(),
                             .refunded = (*data)["refunded"].truthy(),
                             .shownAsAnswered = game.shownWindow() == game.windowOf(answer),
                             .booked = answer["coins"].toNumber() - game.player().getCoins(),
                             .answer = answer});
        } else if (task == SPIN_END) {
            ADD_FAILURE() << "a spin after the end";
        }
    });

    int paidSpins = 0;
    while (game.tasks().count(POWERUP_END) == 0) {
        ASSERT_LT(paidSpins, powerup->getCooldown()) << "it does not end";
        game.tapReels();
        ++paidSpins;
        // The spin, the free spins that follow it, and the popups that they bring.
        while (game.waitUntil([&] { return CPopupMng::getPopupCnt() > 0 || (game.leverEnabled() && !free); }, 30) &&
               CPopupMng::getPopupCnt() > 0)
            game.closePopup();
        ASSERT_TRUE(game.leverEnabled());
        if (game.tasks().count(POWERUP_END) == 0)
            countdown.push_back(game.text("FeedbackArea1/text_total_win_value"));
        game.send(SET_MACHINE_READY);
    }

    EXPECT_EQ(paidSpins, powerup->getCooldown());
    for (std::size_t spin = 0; spin < countdown.size(); ++spin)
        EXPECT_EQ(countdown[spin], std::to_string(powerup->getCooldown() - 1 - static_cast<int>(spin)));
    for (const Seen& spin : spins) {
        SCOPED_TRACE(spin.answer);
        EXPECT_EQ(spin.paid(), spin.booked);
        EXPECT_TRUE(spin.shownAsAnswered);
        EXPECT_EQ(spin.answer.has(kind.mark ? kind.mark : "-"), kind.mark != nullptr);
    }
    if (kind.expect)
        kind.expect(*powerup, spins);
    EXPECT_EQ(game.controls().player().spinState.powerup, "") << "the server ended it on the same spin";
    EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
    EXPECT_EQ(visit.currentPowerup, nullptr);
    EXPECT_EQ(game.get<PowerupButton>("btn_powerup")->getState(), PowerupButton::STATE_FILLING);
}

INSTANTIATE_TEST_SUITE_P(EachKind, PowerupsByTouch, testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.sku); });

// Logged out while the player is at a machine, the game cannot send the use, and so nothing would ever confirm it:
// the power-up is given back, the reels and the screen lose its effect, and the button can use it again.
TEST(PowerupsWhileLoggedOut, OneUsedByTouchIsGivenBackReadyToUseAgain) {
    ControlsGame game;
    const std::string sku = "powerup_08";
    game.rollPowerup(sku);
    const int owned = game.player().getPowerupAmount(sku);
    game.send(CNotificationTask::SERVER_LOG_OUT);
    game.waitForTask(CNotificationTask::SERVER_LOG_OUT_RESPONSE);
    ASSERT_FALSE(PersistenceFacade::getInstance().getExternalConnector()->isLogged());

    game.tap("btn_powerup");
    ASSERT_EQ(game.tasks().count(POWERUP_USE), 1);
    ASSERT_TRUE(game.isShown("hot_haze"));
    ASSERT_TRUE(game.isShown("FeedbackArea1/text_total_win_value"));
    const auto button = game.get<PowerupButton>("btn_powerup");
    ASSERT_TRUE(game.waitUntil([&] { return button->getState() == PowerupButton::STATE_READY; }));
    EXPECT_TRUE(button->getPowerUpReady());
    EXPECT_EQ(game.player().getPowerupAmount(sku), owned);
    EXPECT_TRUE(game.waitUntil([&] { return !game.isShown("hot_haze"); }));
    EXPECT_TRUE(game.waitUntil([&] { return !game.isShown("FeedbackArea1/text_total_win_value"); }));
    ASSERT_TRUE(game.canTap("btn_powerup"));
    game.tap("btn_powerup");
    EXPECT_EQ(game.tasks().count(POWERUP_USE), 2);
}

// The server reckons a profile read on its way at the touch before the use: read as it stands, it would give the
// power-up back to the stock shown while the server has spent it.
TEST(PowerupsWhileAProfileIsOnItsWay, OneUsedByTouchStaysSpent) {
    ControlsGame game;
    const std::string sku = "powerup_08";
    game.rollPowerup(sku);
    const int owned = game.player().getPowerupAmount(sku);
    game.network().delayNextReply("/game", 4000);
    game.send(SERVER_PROFILE_REQUEST);
    game.wait(2.5);
    game.tap("btn_powerup");
    game.waitForTask(POWERUP_CONFIRM);
    game.wait(8);
    EXPECT_EQ(game.player().getPowerupAmount(sku), owned - 1);
    const auto& atServer = game.controls().player().powerups;
    EXPECT_EQ(game.player().getPowerupAmount(sku), atServer.contains(sku) ? atServer.at(sku) : 0);
}

TEST(PowerupsByTouchList, NamesEveryShippedPowerup) {
    Driver driver;
    LoadedRules loaded;
    std::set<std::string> shipped;
    for (const auto& powerup : rules<PowerupDefinitionMng>().getDefs())
        shipped.insert(powerup->getSku());
    std::set<std::string> played;
    for (const Kind& kind : KINDS)
        played.insert(kind.sku);
    EXPECT_EQ(played, shipped);
}

} // namespace
} // namespace vespry
