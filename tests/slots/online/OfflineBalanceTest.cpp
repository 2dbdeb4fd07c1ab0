/*
 * Starts offline games from a local profile with a given coin value and checks the balance that
 * comes of it. OfflineGame writes the profile, starts the game on it and enters the lobby, all in
 * its constructor. One test runs a table of coin values through it, the other plays three spins
 * from a balance written with separators.
 */
#include "core/utils/PKStringUtils.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/UIConstants.h"
#include "slots/profile/MachinePersistence.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyWalk.h"
#include "support/game/LocalUserData.h"
#include "support/game/MachineSeat.h"

#include <gtest/gtest.h>
#include <utility>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

/// Offline play from a local profile whose coins are as given, which is written before the game starts.
class OfflineGame : private LocalUserData, public GameDriver {
public:
    // Bases are built in the order in which the class names them: first LocalUserData, then
    // GameDriver. The other way round, the game would start before the profile is written.
    explicit OfflineGame(const Value& coins)
        : LocalUserData([&](Value& profile) { profile.set("coins", coins); }),
          GameDriver(LobbyWalk::skippingGreetings({.offline = true, .programDirectory = programDirectory()})) {
        enterLobby();
    }

    std::string shownCoins() const { return text(UIConstants::HUD_COINS_BALANCE); }
};

TEST(OfflineBalance, ALocalProfileWhoseCoinsAreNoBalanceStartsWithWholeCoinsAndNoneBelowZero) {
    // Spaces around a figure do not matter, and a fraction is dropped: 2500.75 becomes 2500. A
    // negative or unreadable value gives 0 and does not keep the game from starting.
    const std::pair<Value, double> written[] = {
        // As the game shows a balance, which can mean only that number.
        {"250,000", 250000},
        {"1,234,567", 1234567},
        {" 4,000 ", 4000},
        {"1200", 1200},
        {2500.75, 2500},
        // Digits that are grouped otherwise, and texts that are no figure, are none.
        {"12,34", 0},
        {"250,000.5", 0},
        {"lots", 0},
        {-5000, 0},
        {"-5,000", 0},
        {Value(), 0},
        {true, 0},
        {ValueList{250000}, 0},
    };
    for (const auto& [coins, balance] : written) {
        SCOPED_TRACE(coins.toText());
        // The profile is written in the constructor, so each row needs a game of its own.
        OfflineGame game(coins);
        EXPECT_EQ(game.player().getCoins(), balance);
        EXPECT_EQ(game.shownCoins(), PKStringUtils::numberFormat(balance));
    }
}

TEST(OfflineBalance, SpinsKeepABalanceWrittenAsTheGameShowsIt) {
    OfflineGame game("250,000");
    game.enterMachine("000");
    MachineSeat seat(game);
    seat.setBet("bet_0", 10);
    ASSERT_EQ(game.player().getCoins(), 250000);
    for (int spin = 0; spin < 3; ++spin) {
        const double start = game.player().getCoins();
        seat.startSpin();
        const double income = seat.waitForSpinEnd()["income"].toNumber();
        const double balance = game.player().getCoins();
        // The start is read anew for each spin, so a wrong sum is reported for the spin that
        // caused it and does not carry over to the next.
        EXPECT_EQ(balance, start - seat.visit().getBet() + income) << "spin " << spin;
        EXPECT_TRUE(game.waitUntil([&] { return game.shownCoins() == PKStringUtils::numberFormat(balance); }))
            << "spin " << spin << " shows " << game.shownCoins();
    }
}

} // namespace
} // namespace vespry
