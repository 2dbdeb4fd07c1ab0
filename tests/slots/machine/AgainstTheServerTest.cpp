/*
 * Plays spins on a machine connected to a test server and holds the client's window, effects,
 * payment and balance against the server's answer. A test usually chooses the next outcome with
 * forceSpin, then lets RefereedMachine play and check it; the order matters, since the outcome
 * must be set before the spin asks for it. The later tests disturb a spin with late, lost,
 * repeated or garbled answers, with a departure from the machine, or with other changes of the
 * balance.
 */
#include "services/store/LocalStore.h"
#include "slots/machine/SlotsMachine.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/LineDefinition.h"
#include "slots/rules/PowerupDefinitionMng.h"
#include "slots/rules/PrizeDefinitionMng.h"
#include "support/LogCapture.h"
#include "support/game/Checkout.h"
#include "support/game/MachineGame.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;
using Outcome = server::ForcedSpin;

/// The machine with its effects and the real server, but with the test in place of controls and mini-games.
class RefereedMachine : public MachineGame {
public:
    explicit RefereedMachine(std::string_view sku = "000") : MachineGame(sku, options()) {
        // The payment is noted as SPIN_END goes out, multiplier included, so that playAndCheck can
        // compare it once the reels stand.
        messageCenter().sending.connect(lifetime(), [this](Task task, const CNotificationData* data) {
            if (task == SPIN_END)
                mPaid = (*data)["income"].toNumber() * (*data)["incomeMult"].toNumber();
        });
    }

    /// Plays the next spin, starting it unless it is a free one, and holds all that it shows against the server.
    void playAndCheck() {
        // Each spin starts with an empty task log, because the checks below count the tasks of
        // this spin alone.
        tasks().clear();
        const bool isFree = visit().freeSpins > 0;
        // The balance once the bet is gone, which a free spin does not take. The answer's coins
        // are a total, so the payment is their difference: with 1000 coins and a bet of 10 this is
        // 990, and an answer of 1040 coins means that 50 must be paid.
        const double before = player().getCoins() - (isFree ? 0 : visit().getBet());
        // Without a touch now and then the game takes the player for gone.
        tap(Point{2, 150});
        if (!isFree)
            startSpin();
        hurryTo(SPIN_END);
        const Value answer = lastAnswer();
        SCOPED_TRACE(answer);
        EXPECT_EQ(shownWindow(), windowOf(answer));
        EXPECT_EQ(mPaid, answer["coins"].toNumber() - before);

        // Four frames of 0.2 s give the win's effects time to start before the bouncing figures
        // are read.
        for (int frame = 0; frame < 4; ++frame)
            skip(LONG_FRAME);
        EXPECT_EQ(cellsWith(Figure::EFFECT_BOUNCE), cellsPaid(answer));
        // No mini-game is installed, so the test ends the bonus itself, with the very prize the
        // server named. The single SPIN_START shows that no further spin began while the bonus was
        // due.
        if (answer["isbonus"].truthy()) {
            hurryTo(MINIGAME_BEGIN);
            EXPECT_EQ(tasks().last(MINIGAME_START)["prize"], answer["bonusprize"]);
            EXPECT_EQ(tasks().count(SPIN_START), 1);
            send(MINIGAME_END, {{"reward", answer["bonusprize"]}, {"completed", true}, {"notifyServer", true}});
            send(PROFILE_XP_COMPUTE);
            mSettling = true;
        }
        settle();
    }

    // Sets the powerup on both sides before using it: the server's account must own it and expect
    // it next, and the client's visit must hold the same one, or the two would work out different
    // spins.
    void usePowerup(const std::string& sku) {
        controls().editPlayer([&](server::Player& account) {
            account.powerups[sku] = 1;
            account.nextPowerup = sku;
        });
        visit().currentPowerup = findDef<PowerupDefinition>(sku);
        visit().currentPowerupMultiplier = 2;
        send(POWERUP_USE, {{"sku", sku}});
        waitForTask(POWERUP_CONFIRM);
    }

private:
    // hurryTo gives a task at most 300 of these frames, which is 60 s of game time.
    static constexpr double LONG_FRAME = 0.2;
    static constexpr int WILD = 10;

    // Without these screens and popups nothing waits for a tap between spins, and playAndCheck can
    // rely on a free spin starting by itself.
    static GameOptions options() {
        return {.coins = 1000000, .prepare = [](GameDriver&) {
                    Factories& factories = Factories::getInstance();
                    factories.screens.SLOTS_UI_SINGLE_PLAYER = nullptr;
                    factories.minigames = {};
                    factories.freeSpinsPopup = nullptr;
                    factories.levelUpPopup = factories.machineUnlockedPopup = nullptr;
                }};
    }

    void hurryTo(Task task) {
        for (int frame = 0; frame < 300 && tasks().count(task) == 0; ++frame)
            skip(LONG_FRAME);
        // Exactly one is asked for, so a task sent twice fails as well as one that never came.
        ASSERT_EQ(tasks().count(task), 1) << task.name();
    }

    /// Lets the reports of a level-up or a bonus reach the server. A free spin that follows at once is left for later.
    void settle() {
        // The exchange clears the flag even when it returns early, so a comparison put off here is
        // made after the next spin.
        if (std::exchange(mSettling, false) && visit().freeSpins > 0)
            return;
        step(3);
        EXPECT_EQ(player().getCoins(), controls().player().coins);
        EXPECT_EQ(player().getXP(), controls().player().xp);
        EXPECT_EQ(visit().freeSpins, controls().player().spinState.freeSpins);
    }

    /// The cells that the answer's prizes were paid for.
    std::string cellsPaid(const Value& answer) const {
        const Window window = windowOf(answer);
        // Three rows of five cells with a blank between them, hence six characters to a row: row
        // 1, reel 2 is character 8. The layout must match what cellsWith returns, since the two
        // strings are compared whole.
        std::string cells = "..... ..... .....";
        const auto mark = [&](int row, int reel) { cells[row * 6 + reel] = 'x'; };
        for (const Value& win : answer["prizes"].list()) {
            const auto& path = findDef<LineDefinition>(win["betline"].toText())->getSequence();
            for (int reel = 0, length = lengthPaid(window, path, win["prize"].toInt()); reel < length; ++reel)
                mark(path[reel], reel);
        }
        // These two symbols count wherever they lie, not along a line: 9 once three are in the
        // window, 11 when the answer grants a bonus.
        for (int row = 0; row < 3; ++row) {
            for (int reel = 0; reel < 5; ++reel) {
                const int symbol = window[row][reel];
                if ((symbol == 9 && countOf(window, 9) >= 3) || (symbol == 11 && answer["isbonus"].truthy()))
                    mark(row, reel);
            }
        }
        return cells;
    }

    static int countOf(const Window& window, int symbol) {
        int count = 0;
        for (const auto& row : window)
            count += static_cast<int>(std::ranges::count(row, symbol));
        return count;
    }

    /// The longest run along the path for which the pay table has that prize; a jackpot takes the whole line.
    static int lengthPaid(const Window& window, const std::vector<int>& path, int prize) {
        // Takes a path showing 10, 10, 10, 4, 7. Five cells hold two symbols besides the wild and
        // are no run; four cells read as symbol 4, three cells as the wild itself. Both can be in
        // the pay table, so the prize decides which was paid.
        for (int length = 5; length > 0; --length) {
            std::set<int> symbols;
            for (int reel = 0; reel < length; ++reel)
                symbols.insert(window[path[reel]][reel]);
            // A wild stands for its neighbours, but a run of nothing but wilds keeps 10 as its
            // symbol.
            if (symbols.size() > 1)
                symbols.erase(WILD);
            if (symbols.size() == 1 &&
                rules<PrizeDefinitionMng>().getPrizeBySymbolAndOccurrences(*symbols.begin(), length) == prize)
                return length;
        }
        return 5;
    }

    double mPaid = 0;
    bool mSettling = false;
};

TEST(AgainstTheServer, EveryKindOfOutcomeIsShownAndPaidAsAnswered) {
    RefereedMachine game;
    const Outcome outcomes[] = {{},
                                {.lines = Outcome::SEVERAL_LINES},
                                {.lines = Outcome::WITH_WILD},
                                {.lines = Outcome::FIVE_IN_A_ROW},
                                {.lines = Outcome::BIG_WIN},
                                {.bonusSymbols = 3},
                                {.jackpot = true},
                                {.scatters = 3},
                                {.lines = Outcome::ONE_LINE, .scatters = 4},
                                {.lines = Outcome::ONE_LINE, .bonusSymbols = 4}};
    // Once the scatters have won free spins, the outcomes after them are played as free spins
    // while any are left.
    for (const Outcome& outcome : outcomes) {
        game.controls().forceSpin(outcome);
        game.playAndCheck();
        EXPECT_EQ(game.tasks().count(SPIN_END_JACKPOT), outcome.jackpot);
    }
    EXPECT_GT(game.visit().freeSpins, 0);
    // The remaining free spins are played with no forced outcome. A failed check ends the loop,
    // which might otherwise never see the count reach zero.
    while (game.visit().freeSpins > 0 && !HasFailure())
        game.playAndCheck();
}

TEST(AgainstTheServer, EachPowerupIsShownAndPaidAsAnswered) {
    RefereedMachine game;
    for (const auto& powerup : rules<PowerupDefinitionMng>().getDefs()) {
        SCOPED_TRACE(powerup->getEffect());
        game.usePowerup(powerup->getSku());
        for (const auto lines : {Outcome::ONE_LINE, Outcome::SEVERAL_LINES, Outcome::LOSS, Outcome::WITH_WILD}) {
            game.controls().forceSpin({.lines = lines});
            game.playAndCheck();
        }
        // Plays until the server's account has dropped the powerup and no free spins are left, so
        // that nothing of this powerup runs into the next one.
        while ((!game.controls().player().spinState.powerup.empty() || game.visit().freeSpins > 0) && !HasFailure()) {
            game.controls().forceSpin({});
            game.playAndCheck();
        }
        game.visit().currentPowerup = nullptr;
        game.send(POWERUP_END);
    }
}

TEST(AgainstTheServer, FiveHundredSpinsOfChanceAgree) {
    RefereedMachine game("002");
    game.setBet("bet_0", 20);
    // No outcome is forced here. The loop stops at the first disagreement, whose trace holds the
    // server's answer.
    for (int spin = 0; spin < 500 && !HasFailure(); ++spin)
        game.playAndCheck();
}

TEST(AgainstTheServer, ASpinSurvivesAnAnswerThatIsLateLostOrRepeated) {
    const LogCapture log;
    RefereedMachine game;
    // The request is forwarded at once and only its answer is held back, so the server has already
    // taken the spin while the client still waits.
    game.network().intercept([&](const HttpRequest& request) {
        return TestNetwork::Verdict{game.network().forward(request), 8000};
    });
    game.controls().forceSpin({.lines = Outcome::ONE_LINE});
    game.startSpin();
    game.waitForSpinEnd();
    EXPECT_EQ(game.shownWindow(), game.windowOf(game.lastAnswer()));
    game.network().intercept({});
    // Lets answers still held back arrive before the faults below are set.
    game.wait(20);

    // In both cases the server and the client could count the spin differently; playAndCheck
    // compares their balances at the end and would show a bet or a win booked twice.
    for (const auto kind : {server::Fault::LOST_REPLY, server::Fault::REPEATED}) {
        SCOPED_TRACE(kind);
        game.controls().addFault({.kind = kind, .route = "game", .action = "spin"});
        game.controls().forceSpin({.lines = Outcome::ONE_LINE});
        game.playAndCheck();
    }
}

TEST(AgainstTheServer, AnUnreadableAnswerEndsInTheOfferToReload) {
    const LogCapture log;
    RefereedMachine game;
    game.controls().addFault({.kind = server::Fault::GARBLED_REPLY, .route = "game", .action = "spin"});
    game.controls().forceSpin({.lines = Outcome::ONE_LINE});
    game.startSpin();
    EXPECT_TRUE(game.waitForTask(CNotificationTask::SERVER_LOG_OUT_RESPONSE, 125).has("text"));
}

TEST(AgainstTheServer, TheMachineCanBeLeftAtAnyMomentOfASpin) {
    RefereedMachine game;
    // The moments fall on running reels, stalls, the quake, the win's effects, the bonus delay and its fade.
    const std::pair<const char*, double> departures[] = {{"powerup_01", 0},   {"powerup_03", 4.5}, {"powerup_05", 4.6},
                                                         {"powerup_02", 4.4}, {"powerup_08", 2.5}, {"powerup_01", 7},
                                                         {"powerup_01", 10.7}};
    for (const auto& [powerup, seconds] : departures) {
        SCOPED_TRACE(seconds);
        game.usePowerup(powerup);
        // Only the departures at 7 and 10.7 s fall in the bonus, so only they get the symbols for
        // it.
        game.controls().forceSpin({.lines = Outcome::ONE_LINE, .bonusSymbols = seconds > 5 ? 3 : 0});
        game.startSpin();
        game.wait(seconds);
        game.goTo(SlotsFlow::STATE_MENU);
        game.enterMachine("000");
        game.setBet("bet_0", 10);
        game.controls().forceSpin({});
        // A full check of a fresh spin on the same machine: anything the abandoned one left
        // running or unpaid would show in its task counts or its balance.
        game.playAndCheck();
    }
}

TEST(AgainstTheServer, WhatTheBalanceTakesWhileTheReelsRunStaysAfterTheSpin) {
    struct Case {
        const char* what;
        /// Something that comes to the balance from the server after the spin's answer, and ends by that task.
        std::function<void(RefereedMachine&)> start;
        Task ended;
    };
    const Case cases[] = {
        {"a purchase credited",
         [](RefereedMachine& game) {
             Checkout checkout(game);
             checkout.store().script(LocalStore::Outcome::SUCCEED);
             checkout.buy("coins_1");
         },
         CNotificationTask::PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS},
        // A newer balance of the server's, which holds the spin already.
        {"the profile read again", [](RefereedMachine& game) { game.send(SERVER_PROFILE_REQUEST); },
         SERVER_PROFILE_PROCESSED},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RefereedMachine game;
        game.controls().forceSpin({.lines = Outcome::FIVE_IN_A_ROW});
        game.startSpin();
        // From here the spin's answer is known but its win is not yet shown, which is when the
        // other change must arrive.
        game.waitForTask(SPIN_CREATED);
        test.start(game);
        game.waitForTask(test.ended);
        ASSERT_EQ(game.tasks().count(SPIN_END), 0) << "the reels stood before it came";
        // Read after the change has been booked. The answer's total is older than a purchase: if
        // it says 1040 and 500 coins are then bought, setting the balance to 1040 at the end would
        // lose them. A profile read again holds the win already, and adding it once more would
        // exceed the server's balance.
        const double before = game.player().getCoins();
        game.waitForSpinEnd();
        game.step(3);
        EXPECT_EQ(game.player().getCoins(), game.controls().player().coins);
        EXPECT_GE(game.player().getCoins(), before) << "a win takes nothing away";
    }
}

} // namespace
} // namespace vespry
