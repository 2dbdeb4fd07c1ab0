#pragma once

#include "base/Numbers.h"
#include "base/Value.h"
#include "slots/profile/SpinOutcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// The outcome of one spin as the server decided it: where the reels stop, what they win and the balances afterwards.
/// It travels as "spin" in SPIN_CREATED and SPIN_END: `data["spin"].as<Spin>()`.
class Spin : public SpinOutcome {
public:
    /// Winning lines that are no pay lines. They come last and have no prize.
    static constexpr char SCATTER_LINE[] = "scatter";
    static constexpr char BONUS_LINE[] = "bonus";
    /// In place of a row or a strip position.
    static constexpr int NONE = -1;

    explicit Spin(int reelCount);

    /// The winning line at that position, from which the cycle then goes on; none without winning lines.
    virtual std::optional<std::string> getWinningLine(int index = 0);
    /// The winning lines in turn, round and round.
    virtual std::optional<std::string> getNextWinningLine();
    /// Forgets what a use of the spin has left on it.
    virtual void reset();

    bool winsOn(std::string_view line) const;
    static bool isPayLine(std::string_view line) { return line != SCATTER_LINE && line != BONUS_LINE; }

    const int reels;

    // One entry a reel
    /// The strip position of the top row.
    std::vector<int> row0;
    /// By how many rows the reel first misses its place, to which a quake then shakes it.
    std::vector<int> offset;
    /// The rows that show the special symbols.
    std::vector<int> wilds;
    std::vector<int> scatters;
    std::vector<int> bonus;
    /// The strip position of the top row at the stall before the final stop.
    std::vector<int> row_minus1;
    /// 1 on the reels that run again while the anchored one stays.
    std::vector<int> anchor;
    /// 1 on the reel that the twister hits.
    std::vector<int> twister;

    /// One of the `Reel::EFFECT_` codes.
    int effect = 0;
    int numScatters = 0;
    int numBonus = 0;
    /// Won by this spin; in the opening window, those that the player has left.
    double freeSpins = 0;
    double bonusPrize = 0;
    int playableStages = 1;
    double finalBalance = NOT_A_NUMBER;
    double finalXPBalance = NOT_A_NUMBER;
    /// The power-up that was active when the outcome arrived.
    std::optional<std::string> powerupSku;

    /// -1 when the server did not say.
    int jackpotAmount = -1;
    bool jackpotWin = false;
    /// The last winner's "ts", "name" and "profilePic", or none.
    Value jackpotWinnerData;
    bool isMachineHot = false;

    /// In bets per line, but in coins when the jackpot is won. Each belongs to the winning line at its position.
    std::vector<double> prizes;
    /// Skus of pay lines, then SCATTER_LINE, then BONUS_LINE.
    std::vector<std::string> winningLines;

protected:
    int mLastLineReturned = -1;
};

} // namespace vespry
