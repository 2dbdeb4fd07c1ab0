#pragma once

#include "slots/minigames/MGPickGame.h"
#include "slots/minigames/parallax/MGParallaxProgress.h"

#include <array>
#include <memory>
#include <optional>

namespace vespry {

class IProgressItem;
class MGParallaxItem;
class Quad;
class TouchEvent;
class Tween;

/// The bonus game of a journey through seven landscapes, each with three places to pick from. A prize carries the view
/// into the place that was picked, the near layers rushing by faster than the far ones; past the seventh lies the goal.
class MGParallax : public MGPickGame {
public:
    static constexpr int STAGE_COUNT = 7;
    static constexpr int STAGE_ELEMENTS_COUNT = 3;

    static constexpr int STATE_GAME_MOVE_IN = 3;
    static constexpr int STATE_GAME_PICK = 4;
    static constexpr int STATE_GAME_RESULTS = 6;
    static constexpr int STATE_GAME_MOVE_OUT = 7;
    static constexpr int STATE_CELEBRATING = 8;
    static constexpr int STATE_ENDING = 9;

    MGParallax();
    ~MGParallax() override;

    TokenList getTokenList() override;

protected:
    /// From front to back.
    enum Depth { LEFT_FOREGROUND, RIGHT_FOREGROUND, NEAR_ITEMS, FAR_ITEMS, LAYER_COUNT };

    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;
    void resize() override;
    void fsmEnterState(int state) override;

    // Stages and items count from 0, landscapes and pictures from 1.
    /// Which of the layout's arrangements the stage uses.
    virtual int getStageLandscape(int stage) const;
    /// The N of the item's picture "landscape_N".
    virtual int getStageAssetItem(int stage, int item) const;
    /// The move to the next stage, not yet on the clock.
    virtual std::shared_ptr<Tween> createTweenOnGameMoveIn();
    /// Moves the layers a step further. The driver's scale rises slowly from 1 during the move.
    virtual void onTweenMoveUpdate(const Sprite& driver);

    std::array<std::array<std::shared_ptr<Sprite>, LAYER_COUNT>, STAGE_COUNT> mLayers;

private:
    void buildStageStep(int stage);
    void buildGoal();
    void buildHud();

    MGParallaxItem& currentItem(int index) const;
    /// Hides all stages and fades that one in; before the first and after the last there is none to show.
    void selectStage(int stage);
    /// Makes the layers of the current stage grow towards that item.
    void changePivot(int item);
    void onItemTouch(int stage, const TouchEvent& event);

    void fsmEnterStateOpening();
    void fsmEnterStateGameMoveIn();
    void fsmEnterStateGamePick();
    void fsmEnterStateGameResults();
    void fsmEnterStateGameMoveOut();
    void fsmEnterStateCelebrating();
    void fsmEnterStateEnding();

    std::unique_ptr<IProgressItem> mGoal;
    /// Covers the screen between two stages.
    std::shared_ptr<Quad> mFade;
    std::shared_ptr<Sprite> mMoveDriver;
    std::optional<MGParallaxProgress> mProgress;
};

} // namespace vespry
