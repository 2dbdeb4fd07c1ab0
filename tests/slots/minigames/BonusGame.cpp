#include "slots/minigames/BonusGame.h"

#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vespry {
namespace {

constexpr double LONGEST_WAIT_SECONDS = 30;

} // namespace

Value BonusGame::winBonus(const server::ForcedSpin& outcome) {
    spin(outcome);
    waitForPopup("PopupMGOpening");
    return tasks().last(SlotsNotificationTask::MINIGAME_START);
}

void BonusGame::fakeBonus(std::initializer_list<PayloadEntry> start) {
    send(SlotsNotificationTask::MINIGAME_START, start);
    waitForPopup("PopupMGOpening");
}

void BonusGame::waitForIntro() {
    waitForPopup("PopupMGOpening");
}

void BonusGame::startPlaying() {
    tap("PopupMGOpening/btn_start");
    waitUntilGone("PopupMGOpening");
}

Value BonusGame::skipGame() {
    tap("PopupMGOpening/btn_skip");
    return waitForTask(SlotsNotificationTask::MINIGAME_END);
}

void BonusGame::waitForSummary() {
    waitForPopup("PopupMGEnding");
}

Value BonusGame::closeSummary() {
    waitForSummary();
    tap("PopupMGEnding/btn_continue");
    return waitForTask(SlotsNotificationTask::MINIGAME_END);
}

void BonusGame::expectServerAgrees() {
    const auto isBooked = [this] {
        const auto actions = controls().actions();
        return std::ranges::count(actions, "addMGCoins", &server::ActionRecord::name) >=
               tasks().count(SlotsNotificationTask::MINIGAME_END);
    };
    ASSERT_TRUE(waitUntil(isBooked, LONGEST_WAIT_SECONDS)) << "The server was not told of the bonus";
    EXPECT_EQ(player().getCoins(), controls().player().coins);
}

std::vector<std::string> BonusGame::sounds(Task task) {
    std::vector<std::string> names;
    for (const Value& payload : tasks().payloads(task))
        names.push_back(payload["soundName"].toText());
    return names;
}

} // namespace vespry
