#pragma once

#include "core/display/layout/CLayoutArea.h"
#include "engine/texture/Texture.h"
#include "slots/minigames/MGPickable.h"

#include <memory>
#include <vector>

namespace vespry {

class FrameClip;
class Image;
class MGPrizeText;

/// One of the three places of a landscape in the parallax game. It lights up under the finger, and reveals a number or
/// the stopper's clip on a layer that also takes the effects of the pick.
class MGParallaxItem final : public MGPickable {
public:
    static constexpr int STATE_READY = 1;
    static constexpr int STATE_RESULTS_ANIM = 2;
    static constexpr int STATE_RESULTS_READY = 3;
    static constexpr double ANIM_RESULT_TIME = 0.5;
    static constexpr double ANIM_HIDE_RESULT_TIME = 0.2;

    /// `over` may be null.
    MGParallaxItem(CLayoutArea area, CLayoutArea touchArea, TexturePtr picture, TexturePtr over,
                   std::vector<TexturePtr> stopperFrames);

    bool isReady() const override { return mFsmState == STATE_READY; }
    bool isResultReady() const override { return mFsmState == STATE_RESULTS_READY; }
    /// Puts it back to its waiting look.
    void show();
    void showResult(int prize = 0, bool picked = false) override;
    /// It goes on reporting its result as ready until the next `show`.
    void hideResult();

    /// Its origin is where the result appears.
    const std::shared_ptr<Sprite>& getEffectsLayer() const { return mEffectsLayer; }
    /// In the space of the item's parent.
    const CLayoutArea& touchArea() const { return mTouchArea; }
    /// Whether a point of the stage lies strictly inside the touch area.
    bool isTouchedAt(Point global) const;

protected:
    void onCreate() override;
    void showHighlight(bool on) override;

private:
    int mFsmState = 0;
    CLayoutArea mArea;
    CLayoutArea mTouchArea;
    std::shared_ptr<Image> mImage;
    std::shared_ptr<Image> mImageOver;
    std::shared_ptr<FrameClip> mStopper;
    std::shared_ptr<MGPrizeText> mPrize;
    std::shared_ptr<Sprite> mEffectsLayer;
};

} // namespace vespry
