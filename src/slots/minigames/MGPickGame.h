#pragma once

#include "slots/minigames/MGGame.h"

#include <memory>
#include <vector>

namespace vespry {

class MGPickable;

/// A bonus game of stages with one pick each. The stages' prizes are fixed at the start: the pick only decides where a
/// prize is shown, and the other items show made-up ones. The first stage without a prize, the stopper, ends the game.
///
/// The heir numbers its own states, fills `mStageItems` and says when each of the steps here is due.
class MGPickGame : public MGGame {
public:
    static constexpr int STATE_CREATE = -1;
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_OPENING = 1;
    static constexpr int STATE_SHOW_HUD = 2;

    int getState() const { return mFsmState; }

protected:
    using Items = std::vector<std::shared_ptr<MGPickable>>;

    /// Times are milliseconds.
    struct Rules {
        int stageCount;
        /// What the countdown is set to at every change of state.
        int changeStateDelay;
        /// From the pick until another item is revealed: at least the first, and less than the sum.
        int otherPrizesDelay;
        int otherPrizesDelayVariation;
    };

    static constexpr int CELEBRATING_STATE_DELAY = 5000;
    static constexpr double FEEDBACK_AREA_SHOW_TIME = 0.25;
    static constexpr double FEEDBACK_AREA_HIDE_TIME = 0.125;

    MGPickGame(std::string name, std::string layoutPrefix, Rules rules);

    void extendedInit() override;
    void extendedBegin() override;
    void extendedUnbuild() override;
    /// Splits the prize and builds the summary.
    void onStart() override;
    void onBegin() override { fsmChangeState(STATE_OPENING); }

    /// Logs and records the state, restarts the countdown and does the entering work. That of the states above is done
    /// here: the canvas hides; canvas and intro show and the score is cleared; the HUD fades in and the music starts.
    void fsmChangeState(int state);
    /// The heir's entering work; for the states above it runs after the base's.
    virtual void fsmEnterState(int state) = 0;
    /// Takes the time off the countdown and answers whether it has run out.
    bool countDown(int dt);
    /// Whether the fade of `STATE_SHOW_HUD` is over.
    bool isHudShown() const;
    /// Once the intro has closed: to `STATE_SHOW_HUD`, or after Skip the report, `STATE_IDLE` and `UPDATE_HUD`, with
    /// `EFFECT_STOP` before it if asked.
    void updateOpening(bool stopEffectsOnSkip);

    /// Adds "text_info" to the canvas.
    void buildFeedback();
    // Each ends the fade before it.
    void showFeedback(std::string_view text);
    void showInstructions() { showFeedback(machineText("_MINIGAME_INSTRUCTIONS_TITLE")); }
    void hideFeedback(double delay = 0);
    void clearFeedback();

    const Items& currentItems() const { return mStageItems.at(mCurrentStage); }
    /// Gives the current stage's prize to that item and reveals it, with sounds and with effects in the container.
    /// The coins fly from the container's origin.
    void pick(int index, const std::shared_ptr<Sprite>& effectsContainer);
    /// After a pick: says how it went, and deals prizes and delays to the other items. `stoppers` is how many the stage
    /// shows; a stopper that was picked counts as one of them.
    void dealOtherPrizes(int stoppers);
    /// Reveals the items whose time has come. True once all have finished and the countdown has run out after that.
    bool updateResults(int dt);

    /// The work of a celebration that needs no picture: its countdown, sound and music.
    void beginCelebration();
    /// Shows the summary; after a stopper, with its sound.
    void beginEnding();
    /// Once the summary has closed, reports the reward and goes idle.
    void updateEnding();

    /// By stage, in the order in which the other prizes are dealt.
    std::vector<Items> mStageItems;
    /// The heir sets it when a game opens.
    int mCurrentStage = 0;
    bool mStopperFound = false;

private:
    /// What an item that was not picked will show, and in how many milliseconds.
    struct Decoy {
        std::shared_ptr<MGPickable> item;
        int prize;
        int delay;
    };

    void open();

    Rules mRules;
    int mFsmState = STATE_CREATE;
    int mFsmChangeStateDelay = 0;
    std::vector<int> mPrizePerStage;
    int mPickedIndex = 0;
    std::vector<Decoy> mDecoys;
    double mTotalWin = 0;
    std::shared_ptr<TextField> mFeedbackArea;
};

} // namespace vespry
