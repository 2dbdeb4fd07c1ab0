#pragma once

#include "core/display/CDrawable.h"
#include "core/display/layout/CLayoutArea.h"
#include "engine/animation/Tween.h"

#include <memory>

namespace vespry {

class Image;
class MGWhacAMoleStage;

/// One hole of the whac-a-mole game: a piece of scenery, its cover, and the target that hides behind it. The stage
/// controller makes the pictures, shows them in its own canvas and hands them over; the hole then runs the target's
/// turn, from popping out through being hittable to going back, hit or missed.
///
/// Every change of state is announced with `MG_WHACAMOLE_ITEM_STATE_CHANGE`, after the new state's entry work and
/// before the state is recorded, so that receivers may still set the hit time or pop the next hole.
class MGWhacAMoleItem final : public CDrawable {
public:
    static constexpr int STATE_CREATE = -1;
    static constexpr int STATE_HIDDEN = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_TARGET_IN = 2;
    static constexpr int STATE_TARGET_VULNERABLE = 3;
    static constexpr int STATE_TARGET_HIT = 4;
    static constexpr int STATE_TARGET_OUT = 5;
    static constexpr int STATE_FINISHED = 6;

    static constexpr int RESULT_UNKNOWN = -1;
    static constexpr int RESULT_SUCCESS = 0;
    static constexpr int RESULT_FAILURE = 1;

    // Seconds.
    static constexpr double COVER_IN_DURATION = 0.25;
    static constexpr double TARGET_IN_DURATION = 0.5;
    static constexpr double TARGET_OUT_DURATION = 0.75;
    static constexpr double TARGET_OUT_DELAY = 0.25;

    /// The names of the target's two pictures.
    static constexpr char ID_TARGET_NORMAL[] = "target_normal";
    static constexpr char ID_TARGET_HIT[] = "target_hit";

    /// `index` counts from 0.
    MGWhacAMoleItem(int index, MGWhacAMoleStage& stage);

    int getState() const { return mState; }
    void setState(int state);
    int getResult() const { return mResult; }
    int getIndex() const { return mIndex; }

    /// How long the next target stays hittable, in whole seconds.
    void setVulnerabilityDuration(int seconds) { mVulnerabilityMs = seconds * MS_PER_SECOND; }
    /// Restarts the state timer; the stage controller gives the hit state the weapon's time this way.
    void setHitStateDuration(double seconds) { mStateTimer = seconds * MS_PER_SECOND; }
    void setComposer(CLayoutComposer* composer) { mSharedComposer = composer; }

    void setCover(std::shared_ptr<Image> cover, const CLayoutArea& area);
    const std::shared_ptr<Image>& getCoverDO() const { return mCover; }
    /// Without a hit box the target itself takes the touches.
    void setTarget(std::shared_ptr<Sprite> target, const CLayoutArea& area, std::shared_ptr<Image> hitBox = nullptr);
    const std::shared_ptr<Sprite>& getTargetDO() const { return mTarget; }

    TokenList getTokenList() override;

protected:
    void extendedInit() override;
    void extendedBegin() override;
    void extendedUpdate(int dt) override;
    void extendedUnbuild() override;

private:
    static constexpr int MS_PER_SECOND = 1000;
    static constexpr int DEFAULT_VULNERABILITY_MS = 1000;

    /// Which way the target comes out of its hole.
    enum class Slide { UP, LEFT, RIGHT };

    void enterState(int state);
    void onHitBoxTouched(const TouchEvent& event);
    void showTargetPicture(bool hit);
    Slide slide() const;
    void coverIn();
    void targetIn();
    void targetOut();
    bool isTargetTweenDone() const { return !mTargetTween || mTargetTween->isComplete(); }
    void releaseCover();
    void releaseTarget();
    void releaseHitBox();

    int mIndex;
    MGWhacAMoleStage* mStage;
    CLayoutComposer* mSharedComposer = nullptr;
    int mState = STATE_CREATE;
    int mResult = RESULT_UNKNOWN;
    double mStateTimer = 0;
    int mVulnerabilityMs = DEFAULT_VULNERABILITY_MS;

    std::shared_ptr<Image> mCover;
    CLayoutArea mCoverArea;
    std::shared_ptr<Sprite> mTarget;
    CLayoutArea mTargetArea;
    /// The target itself when there is no hit box of its own.
    std::shared_ptr<DisplayObject> mHitBox;
    /// Renewed to let go of the hit box.
    Lifetime mHitBoxListening;
    std::shared_ptr<Tween> mCoverTween;
    std::shared_ptr<Tween> mTargetTween;
};

} // namespace vespry
