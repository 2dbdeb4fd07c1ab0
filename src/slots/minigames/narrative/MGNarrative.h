#pragma once

#include "slots/minigames/MGPickGame.h"

#include <array>
#include <memory>
#include <vector>

namespace vespry {

class IProgressItem;
class Image;
class MGNarrativeItem;
class TouchEvent;

/// The bonus game of a little story in five scenes. Each scene offers five things to pick; whichever the player takes
/// shows the scene's prize, and a scene without a prize ends the story. Beside the scenes a decoration keeps pace:
/// a cauldron, a bar man or a cake that grows.
///
/// The items of a stage stand in the order of their areas 5, 4, 3, 2, 1, which is also the order in which the other
/// prizes are dealt: the later ones are drawn over the earlier.
class MGNarrative : public MGPickGame {
public:
    static constexpr int STAGE_COUNT = 5;
    static constexpr int STAGE_ELEMENTS_COUNT = 5;

    static constexpr int STATE_GAME_INTRO = 3;
    static constexpr int STATE_GAME_PICK = 4;
    static constexpr int STATE_GAME_RESULTS = 5;
    static constexpr int STATE_GAME_CLEAN = 6;
    static constexpr int STATE_CELEBRATING = 7;
    static constexpr int STATE_ENDING = 8;

    // Milliseconds.
    static constexpr int CHANGE_STATE_DELAY = 500;
    static constexpr int SHOW_ITEMS_DELAY_VARIATION = 500;
    static constexpr int SHOW_OTHER_PRIZES_DELAY = 500;
    static constexpr int SHOW_OTHER_PRIZES_DELAY_VARIATION = 120;
    /// Idle time before all items glow, and before the first bounce.
    static constexpr int ITEM_GLOW_MAX_DELAY = 3000;
    /// Between the later bounces.
    static constexpr int ITEM_SHAKE_MAX_DELAY = 5000;

    // Seconds.
    static constexpr double FEEDBACK_AREA_HIDE_DELAY = 0.5;
    static constexpr double HUD_FADE_OUT_TIME = 0.25;

    /// How far outside an item, in points, a release still picks it.
    static constexpr double MAX_DRAG_DIST = 5;

    MGNarrative();
    ~MGNarrative() override;

    TokenList getTokenList() override;

protected:
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;
    void fsmEnterState(int state) override;

private:
    void buildDecoration();
    void buildStage(int stage);
    void buildHud();

    MGNarrativeItem& item(int position) const;
    void onItemTouch(int stage, int position, const TouchEvent& event);
    /// Both idle countdowns start again.
    void resetIdleHints();
    void updateIdleHints(int dt);
    void updateIntro(int dt);
    void updateClean(int dt);
    /// Lights the icon of the stage just won and the arrow after it.
    void markStageWon(int stage);
    void fadeOutHud();

    void fsmEnterStateOpening();
    void fsmEnterStateGameIntro();
    void fsmEnterStateGamePick();
    void fsmEnterStateGameResults();
    void fsmEnterStateGameClean();
    void fsmEnterStateCelebrating();
    void fsmEnterStateEnding();

    std::array<int, STAGE_ELEMENTS_COUNT> mItemAnimationDelay{};
    int mItemGlowDelay = 0;
    int mItemShakeDelay = 0;
    std::shared_ptr<Sprite> mProgressAreaSpr;
    std::vector<std::shared_ptr<Image>> mProgressIcons;
    std::vector<std::shared_ptr<Image>> mProgressArrows;
    /// None on a machine that names no decoration we know.
    std::unique_ptr<IProgressItem> mProgressItem;
};

} // namespace vespry
