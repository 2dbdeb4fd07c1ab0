#pragma once

#include "core/display/CDrawable.h"
#include "slots/machine/AutoPlay.h"
#include "slots/machine/BonusRound.h"
#include "slots/machine/MachineVisit.h"
#include "slots/machine/RealMoneyBets.h"
#include "slots/machine/SpinsSystem.h"
#include "slots/machine/WinPresentation.h"
#include "slots/machine/reels/Reel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vespry {

class MachineCabinet;

/// Plays one slot machine. On SPIN_START it takes the bet and runs the reels; on SERVER_NEXT_SPIN it gives them their
/// stops; when they stand it reports SPIN_END, presents the win and goes on to free spins or the bonus.
///
/// It runs on a fixed step, so that the reels move alike at every frame rate.
class SlotsMachine : public CDrawable {
public:
    enum State {
        /// Idle; only here do free spins and auto-spins start.
        STATE_REELS_READY,
        STATE_REELS_SPINNING,
        STATE_REELS_POST_SPIN_EFFECTS,
        /// The spin has ended, and its winning lines are shown together.
        STATE_REELS_CELEBRATING_PRESENTATION,
        /// They are shown one by one.
        STATE_REELS_CELEBRATING,
        /// A bonus delay has begun; the same step leaves this state again.
        STATE_REELS_BONUS,
    };

    /// In milliseconds.
    static constexpr int FIXED_STEP = 16;
    /// The layout's areas of the window on the reels, and of the frame around it.
    static constexpr char AREA_FIGURES[] = "area_body";
    static constexpr char AREA_FIGURES_BG[] = "area_bg";

    SlotsMachine();
    ~SlotsMachine() override;

    TokenList getTokenList() override;

    State getFsmState() const { return mFsmState; }
    void setFsmState(State state) { mFsmState = state; }
    /// Left to right.
    const std::vector<std::shared_ptr<Reel>>& reels() const { return mVisit.reels; }

    /// Shows the spin's window standing still, and takes over its free spins and balances.
    void configureReels(std::shared_ptr<Spin> spin);
    /// Does to the reels whatever that power-up does to them.
    void processPowerup(std::string_view sku);
    /// Gives one reel its final stop, or with `stall` a stall ahead of it. Rows are -1 where there is none; the delay
    /// is in milliseconds.
    void stopReel(int reel, int target, int offset, int wildRow, int scatterRow, int bonusRow, int delay,
                  Reel::StopEffect effect, bool stall = false);

protected:
    void extendedInit() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;

    void runReels();

private:
    void buildCabinet();
    void showOpeningWindow(const Value& reply);

    void step(int dt);
    void logicUpdateFSM();
    void awaitReels();
    void onStopReels();
    void doCelebrationsShowAllLines();
    /// What follows the first showing of the win; false when the machine stays with it.
    bool decideSequel(std::int64_t now);
    void doCelebrations();

    void onSpinStart(const CNotificationData& data);
    void onOutcome(const CNotificationData& data);
    /// Brings the server's balance of the spin that has ended up to what the player's balance took since its answer.
    void settleBalance();
    /// Null when the answer describes no spin of this machine.
    std::shared_ptr<Spin> readSpin(const Value& answer);
    void playSpinMusic();
    void onPowerupUse(const CNotificationData& data);
    void onLinesChanged();
    void onMinigameEnd();
    /// A spin under way is left to finish.
    void becomeReady();
    bool isSpinning() const;

    MachineVisit mVisit{*this};
    SpinsSystem mSpinSystem;
    WinPresentation mPresentation{mVisit};
    AutoPlay mAutoPlay{mVisit};
    RealMoneyBets mRealMoney{mVisit};
    std::unique_ptr<BonusRound> mBonus;
    std::unique_ptr<MachineCabinet> mCabinet;

    State mFsmState = STATE_REELS_READY;
    int mAccumulatedTime = 0;
    std::shared_ptr<Spin> mCurrentSpin;
    /// The coins that the running spin has cost.
    double mStake = 0;
    /// The player's coins when the server's answer of the running spin came, while its balance is still to be taken.
    std::optional<double> mCoinsAtAnswer;
    bool mIsMaxBet = false;
    bool mFreeSpinsPopupMustShow = false;
    bool mCelebrationsDisabled = false;
    /// When the present phase of the presentation began.
    std::int64_t mFirstTimeALineWasShown = 0;
};

} // namespace vespry
