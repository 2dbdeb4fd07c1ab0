#pragma once

#include "slots/minigames/MGGame.h"

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>

namespace vespry {

class Image;
class MGWhacAMoleNotificationData;
class MGWhacAMoleStage;
class TextField;
class Tween;

/// The skill bonus: over four stages targets pop out of holes one at a time, and each one tapped before it hides
/// again pays a share of the prize. The first target that hides unhit ends the game; the hits so far are kept.
///
/// This component keeps the course of the game, pays the hits and draws the HUD (win counter, progress bar and the
/// feedback text). Its stage controller plays the stages.
class MGWhacAMole final : public MGGame {
public:
    static constexpr int STATE_CREATE = -1;
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_START_POPUP = 1;
    static constexpr int STATE_FADE_IN = 2;
    static constexpr int STATE_STAGE_START = 3;
    static constexpr int STATE_STAGE_RUN = 4;
    static constexpr int STATE_STAGE_END = 5;
    static constexpr int STATE_CELEBRATING = 6;
    static constexpr int STATE_END_POPUP = 7;
    static constexpr int STATE_COUNT = 8;

    static constexpr int BUILD_STEP_STAGE = 0;
    static constexpr int BUILD_STEP_START_POPUP = 1;
    static constexpr int BUILD_STEP_END_POPUP = 2;
    static constexpr int BUILD_STEP_HUD = 3;
    static constexpr int BUILD_STEP_COUNT = 4;

    static constexpr char RESOURCE_ASSET_PREFIX[] = "LayoutMinigameWhacAMole_";
    // Seconds.
    static constexpr double FEEDBACK_DURATION = 1;
    static constexpr double FEEDBACK_FADE_DURATION = 0.25;

    static constexpr int STAGE_COUNT = 4;

    /// What each hit pays, in coins before the multiplier.
    struct Prizes {
        std::array<int, STAGE_COUNT> budget{};
        std::array<int, STAGE_COUNT> hitPrize{};
        /// The 24th hit, which also pays what the rounding left over.
        int lastHit = 0;
    };
    /// The first three stages pay their share of the prize, rounded down to a multiple of their targets; the fourth
    /// pays the rest. All the hits of a game add up to the prize rounded down.
    static Prizes splitPrize(double basePrize);

    MGWhacAMole();
    ~MGWhacAMole() override;

    int getState() const { return mState; }
    void setState(int state);
    /// Only while the stage controller is idle or ending.
    bool setStage(int stage);
    /// Fades the text in after `delay`, holds it and fades it out. Each newer call cuts the older ones short; no
    /// text shows the present one again.
    void showFeedback(std::optional<std::string> text = std::nullopt, double hold = FEEDBACK_DURATION, double delay = 0,
                      double fade = FEEDBACK_FADE_DURATION);

    const Prizes& prizes() const { return mPrizes; }
    MGWhacAMoleStage& stage() const { return *mStageCtl; }

    TokenList getTokenList() override;

protected:
    void extendedInit() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;
    void onStart() override;
    void onBegin() override { setState(STATE_START_POPUP); }

private:
    void buildHud();
    void enterState(int state);
    void updateIntro();
    void updateStageEnd();
    void updateEndPopup();
    void onItemStateChange(const MGWhacAMoleNotificationData& change);
    void payHit(const DisplayObject& target);
    void showProgress();
    void forgetFeedbackTween(const Tween* tween);
    void stopFeedback();
    bool isSuccess() const;

    int mState = STATE_CREATE;
    int mStageIndex = 0;
    Prizes mPrizes;
    int mHits = 0;
    double mWin = 0;

    std::shared_ptr<MGWhacAMoleStage> mStageCtl;
    std::shared_ptr<TextField> mFeedback;
    std::shared_ptr<Image> mProgressCover;
    double mProgressWidth = 0;
    std::shared_ptr<Tween> mHudTween;
    /// In the order they were made.
    std::list<std::shared_ptr<Tween>> mFeedbackTweens;
};

} // namespace vespry
