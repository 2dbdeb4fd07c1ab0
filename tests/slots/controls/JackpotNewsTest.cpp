#include "ControlsGame.h"

#include "core/notification/CNotificationTask.h"
#include "core/popup/CPopupMng.h"
#include "core/popup/ingame/CIngameNotification.h"
#include "server/accounts/Player.h"
#include "slots/flow/Factories.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/TestNetwork.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <vector>

namespace vespry {
namespace {

using namespace SlotsNotificationTask;

/// The machines that hot-jackpot popups were made for, in order.
std::vector<std::string> hotPopupsFor;

GameOptions recordingHotPopups(GameOptions options = ControlsGame::defaults()) {
    hotPopupsFor.clear();
    options.prepare = [](GameDriver&) {
        Factories& factories = Factories::getInstance();
        factories.hotJackpotPopup = [made = factories.hotJackpotPopup](auto* center, const std::string& sku,
                                                                       double amount) {
            hotPopupsFor.push_back(sku);
            return made(center, sku, amount);
        };
    };
    return options;
}

/// Runs frames until the controls have had that many more jackpot answers.
void waitForJackpotAnswers(ControlsGame& game, int answers) {
    const int before = game.tasks().count(SERVER_JACKPOT_RECEIVED);
    ASSERT_TRUE(game.waitUntil([&] { return game.tasks().count(SERVER_JACKPOT_RECEIVED) >= before + answers; }, 30));
    game.wait(0.5);
}

TEST(JackpotNews, AnotherMachineTurningHotIsToldOnceAndThisOneNever) {
    ControlsGame game("000", recordingHotPopups());
    game.controls().heatJackpot("000");
    waitForJackpotAnswers(game, 1);
    EXPECT_TRUE(hotPopupsFor.empty()) << "this machine's own jackpot";

    game.controls().heatJackpot("002");
    waitForJackpotAnswers(game, 1);
    EXPECT_EQ(hotPopupsFor, std::vector<std::string>{"002"});
    game.waitFor(SlotsComponentName::POPUP_HOT_JACKPOT, 5);
    game.closePopup();
    waitForJackpotAnswers(game, 2);
    EXPECT_EQ(hotPopupsFor.size(), 1u) << "it stays hot, which is no news";
}

/// Two machines whose jackpots turn hot before the same answer: the larger is the news, and none when it is the
/// machine being played.
struct BothTurningHot {
    const char* played;
    const char* other;
    std::vector<std::string> told;
};

void PrintTo(const BothTurningHot& row, std::ostream* out) {
    *out << "playing " << row.played << " with " << row.other;
}

class JackpotsTurningHotTogether : public testing::TestWithParam<BothTurningHot> {};

TEST_P(JackpotsTurningHotTogether, TellOfTheLargerUnlessItIsThisMachines) {
    const BothTurningHot& row = GetParam();
    ControlsGame game(row.played, recordingHotPopups());
    game.controls().heatJackpot(row.played);
    game.controls().heatJackpot(row.other);
    ASSERT_GT(game.controls().jackpot("002"), game.controls().jackpot("000")) << "what the rows take";
    waitForJackpotAnswers(game, 1);
    EXPECT_EQ(hotPopupsFor, row.told);
    game.wait(2);
    EXPECT_EQ(game.isShown(SlotsComponentName::POPUP_HOT_JACKPOT), !row.told.empty());
}

INSTANTIATE_TEST_SUITE_P(ByTheLarger, JackpotsTurningHotTogether,
                         testing::Values(BothTurningHot{"002", "000", {}}, BothTurningHot{"000", "002", {"002"}}),
                         [](const auto& info) { return std::string("Playing") + info.param.played; });

class JackpotWinnerNotice : public testing::TestWithParam<bool> {};

TEST_P(JackpotWinnerNotice, ShowsTheWinnersPictureOrNone) {
    const bool withPicture = GetParam();
    ControlsGame game("000", ControlsGame::defaults());
    // A winner who plays as a guest has no picture, and the server names none. The game's data comes as text.
    game.network().intercept([&game, withPicture](const HttpRequest& request) {
        HttpResponse response = game.network().forward(request);
        if (!withPicture)
            response.body = std::regex_replace(response.body, std::regex(R"(,\\"profilePic\\":\\"[^\\]*\\")"), "");
        return TestNetwork::Verdict{response};
    });
    game.controls().giveJackpotToFriend("002");
    const auto notice = game.waitFor("IngameNotification", 30);
    game.wait(1);
    game.saveScreenshot(withPicture ? "controls_jackpot_winner" : "controls_jackpot_winner_without_picture");
    ASSERT_EQ(game.tasks().count(SLOTS_PUSH_NOTIFICATION_OPEN), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<CIngameNotification>(notice)->image() != nullptr, withPicture);
}

INSTANTIATE_TEST_SUITE_P(ByPicture, JackpotWinnerNotice, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithPicture" : "WithoutPicture"; });

TEST(JackpotNews, OneTurningHotDuringASpinIsToldOnceTheReelsStand) {
    ControlsGame game("000", recordingHotPopups());
    game.controls().heatJackpot("002");
    // The answer comes while the reels spin, when the spin is held back long enough.
    game.network().intercept([&game](const HttpRequest& request) {
        const bool spin = TestNetwork::carries(request, R"("spin")");
        return TestNetwork::Verdict{game.network().forward(request), spin ? 12000.0 : 0.0};
    });
    game.tapReels();
    waitForJackpotAnswers(game, 1);
    EXPECT_FALSE(game.leverEnabled()) << "still spinning";
    EXPECT_TRUE(hotPopupsFor.empty());
    game.network().intercept({});
    game.waitForSpinEnd();
    EXPECT_TRUE(game.waitUntil([] { return !hotPopupsFor.empty(); }, 2));
    EXPECT_EQ(hotPopupsFor, std::vector<std::string>{"002"});
}

/// How a paid spin ends the daily-bonus reminder's count, by whether the bonus waits to be collected.
struct Reminder {
    const char* name;
    bool bonusReady;
    /// The paid spin that shows it, or 0 for none within `spins`.
    int shownAt;
    int spins;
};

class DailyBonusReminder : public testing::TestWithParam<Reminder> {};

TEST_P(DailyBonusReminder, ComesOnTheRightPaidSpinAndOncePerLogin) {
    const Reminder& row = GetParam();
    GameOptions options = ControlsGame::defaults();
    if (row.bonusReady)
        options.editPlayer = [](server::Player& player) { player.bonusCollectedAt.reset(); };
    ControlsGame game("000", options);
    ASSERT_EQ(game.player().getCollectBonusCompleteCountdown() <= 0, row.bonusReady);
    int shownAt = 0;
    for (int spin = 1; spin <= row.spins; ++spin) {
        game.controls().forceSpin({});
        game.tapReels();
        game.waitForSpinEnd();
        game.wait(0.5);
        if (game.isShown(SlotsComponentName::POPUP_DAILY_BONUS_REMINDER)) {
            EXPECT_EQ(shownAt, 0) << "shown again at spin " << spin;
            shownAt = spin;
            game.closePopup();
        }
        game.send(SET_MACHINE_READY);
    }
    EXPECT_EQ(shownAt, row.shownAt);
    EXPECT_TRUE(game.player().getFlag(Profile::FLAG_DAILY_COLLECT_REMINDER_SHOWN) == (row.shownAt > 0));
}

/// Spins until the reminder shows, at most that many paid spins, and answers on which spin it showed, or 0.
int spinUntilReminded(ControlsGame& game, int spins) {
    for (int spin = 1; spin <= spins; ++spin) {
        game.controls().forceSpin({});
        game.tapReels();
        game.waitForSpinEnd();
        game.wait(0.5);
        if (game.isShown(SlotsComponentName::POPUP_DAILY_BONUS_REMINDER)) {
            game.closePopup();
            game.send(SET_MACHINE_READY);
            return spin;
        }
        game.send(SET_MACHINE_READY);
    }
    return 0;
}

// Once a login: the game logs in again, and the machine's count brings the reminder once more.
TEST(DailyBonusReminderAgain, ComesAgainAfterANewLogin) {
    constexpr int SPINS = 12;
    constexpr double LOADING_SECONDS = 60;
    ControlsGame game("000");
    const int first = spinUntilReminded(game, SPINS);
    ASSERT_GT(first, 0);
    game.goTo(SlotsFlow::STATE_MENU);
    game.enterMachine("000");
    EXPECT_EQ(spinUntilReminded(game, SPINS), 0) << "the same login";

    game.send(CNotificationTask::SERVER_LOG_IN);
    game.waitForTask(CNotificationTask::SERVER_LOG_IN_RESPONSE, LOADING_SECONDS);
    game.waitForState(SlotsFlow::STATE_MENU, LOADING_SECONDS);
    game.enterMachine("000");
    EXPECT_EQ(spinUntilReminded(game, SPINS), first) << "a new login";
}

INSTANTIATE_TEST_SUITE_P(ByBonus, DailyBonusReminder,
                         testing::Values(Reminder{"NotReady", false, 10, 12},
                                         // Rich enough that the bonus can wait.
                                         Reminder{"ReadyButRich", true, 0, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vespry
