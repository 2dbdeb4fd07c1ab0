/*
 * Takes a bonus game from its start to its end by tapping its popups, and compares the outcome
 * with the server. The calls follow the order of play: win or fake a bonus, which returns with the
 * intro open, then either skip it or start, play and close the summary. The payloads of
 * MINIGAME_START and MINIGAME_END carry the results back to the test. The state is read from the
 * game on the machine screen, so it can be asked for only while that game exists.
 */
#include "slots/minigames/BonusGame.h"

#include "core/component/CComponent.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/minigames/MGGame.h"
#include "slots/minigames/MGPickGame.h"
#include "slots/minigames/whacamole/MGWhacAMole.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace vespry {
namespace {

constexpr double LONGEST_WAIT_SECONDS = 30;

} // namespace

Value BonusGame::winBonus(const server::ForcedSpin& outcome) {
    spin(outcome);
    waitForPopup("PopupMGOpening");
    // Read once the intro is open, when the start of this bonus has been recorded. Earlier, the
    // last entry could belong to the bonus before.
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

// Looks through the direct children of the machine screen by type, since the concrete game differs
// from machine to machine. The reference is good only as long as the screen keeps that child.
MGGame& BonusGame::minigame() const {
    MGGame* found = nullptr;
    component<CComponent>(SlotsComponentName::SLOT_MACHINE_SCREEN).getChildrens().forEach([&](CComponent& child) {
        if (auto* game = dynamic_cast<MGGame*>(&child))
            found = game;
    });
    if (found == nullptr)
        throw std::runtime_error("The machine screen holds no bonus game");
    return *found;
}

int BonusGame::state() const {
    const MGGame& game = minigame();
    if (const auto* picking = dynamic_cast<const MGPickGame*>(&game))
        return picking->getState();
    // A game of neither kind makes this cast throw std::bad_cast.
    return dynamic_cast<const MGWhacAMole&>(game).getState();
}

// Compares the present state only: a state that the game has already left is waited for in vain
// until the time is up.
void BonusGame::reach(int wanted) {
    if (!waitUntil([&] { return state() == wanted; }, LONGEST_WAIT_SECONDS))
        throw std::runtime_error(fmt::format("The game stays in state {} and does not reach {}", state(), wanted));
}

void BonusGame::expectLeftCleanly(const std::weak_ptr<DisplayObject>& canvas) {
    goTo(SlotsFlow::STATE_MENU);
    wait(3);
    // Counts from the last clearing of the tasks, so no earlier game may have ended since then.
    EXPECT_EQ(tasks().count(SlotsNotificationTask::MINIGAME_END), 0);
    tasks().clear(); // The recorded payloads hold on to the canvas.
    step();
    EXPECT_TRUE(canvas.expired());
    EXPECT_FALSE(isShown("PopupMGOpening") || isShown("PopupMGEnding"));
}

void BonusGame::expectServerAgrees() {
    const auto isBooked = [this] {
        // Counts bookings against ends: after three games the server must have booked three.
        // Skipped games count as well, since they too send MINIGAME_END.
        const auto actions = controls().actions();
        return std::ranges::count(actions, "addMGCoins", &server::ActionRecord::name) >=
               tasks().count(SlotsNotificationTask::MINIGAME_END);
    };
    // A failed ASSERT leaves this function at once, so the balances are not compared before the
    // booking is in.
    ASSERT_TRUE(waitUntil(isBooked, LONGEST_WAIT_SECONDS)) << "The server was not told of the bonus";
    EXPECT_EQ(player().getCoins(), controls().player().coins);
}

// The names keep the order of the requests, so back() is the latest sound.
std::vector<std::string> BonusGame::sounds(Task task) {
    std::vector<std::string> names;
    for (const Value& payload : tasks().payloads(task))
        names.push_back(payload["soundName"].toText());
    return names;
}

} // namespace vespry
