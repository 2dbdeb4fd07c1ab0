#pragma once

#include "support/game/MachineGame.h"

#include <memory>
#include <string_view>

namespace vespry {

class DisplayObject;
class MGGame;

/// A machine on which the server deals bonuses on request, with the touches that every bonus game has in common.
///
///     BonusGame game("000");
///     Value start = game.winBonus({.bonusSymbols = 5, .bonusStages = 3});
///     game.startPlaying();
///     ...
///     Value end = game.closeSummary();
///     game.expectServerAgrees();
class BonusGame : public MachineGame {
public:
    using MachineGame::MachineGame;

    /// Spins, and waits until the intro is open. Answers the payload of MINIGAME_START.
    Value winBonus(const server::ForcedSpin& outcome = {.bonusSymbols = 3});
    /// The same with a start payload of one's own, behind the server's back.
    void fakeBonus(std::initializer_list<PayloadEntry> start);

    /// Waits until the intro is fully open.
    void waitForIntro();
    /// Taps Start and waits until the intro has gone.
    void startPlaying();
    /// Taps Skip, and answers the payload of MINIGAME_END.
    Value skipGame();
    /// Waits until the summary is fully open.
    void waitForSummary();
    /// Waits for the summary, taps Continue, and answers the payload of MINIGAME_END.
    Value closeSummary();

    /// The bonus game that the machine screen holds, whichever it is.
    MGGame& minigame() const;
    int state() const;
    /// Waits until the bonus game is in that state, and fails saying which one it stays in.
    void reach(int wanted);
    /// Leaves for the lobby from wherever the game is, and checks that it leaves nothing behind: no end is sent, its
    /// canvas is freed and neither of its popups stays.
    void expectLeftCleanly(const std::weak_ptr<DisplayObject>& canvas);

    /// Waits for the server to book the latest bonus, and compares its balance with the player's.
    void expectServerAgrees();
    /// The sounds that were asked for with that task since the tasks were cleared.
    std::vector<std::string> sounds(Task task);
};

} // namespace vespry
