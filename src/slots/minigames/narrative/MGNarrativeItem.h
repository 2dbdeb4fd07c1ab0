#pragma once

#include "core/display/layout/CLayoutArea.h"
#include "engine/texture/Texture.h"
#include "slots/minigames/MGPickable.h"

#include <memory>
#include <vector>

namespace vespry {

class Image;
class MGPrizeText;
class Random;
class Tween;

/// One of the five things that a stage of the narrative game offers. It grows into view in one of its picture
/// variants, swells under the finger, bounces as a hint, reveals a number or the stopper, and shrinks away. Its origin
/// is the middle of its pictures. Times are seconds.
class MGNarrativeItem final : public MGPickable {
public:
    static constexpr int STATE_HIDE = 0;
    static constexpr int STATE_SHOW_ANIM = 1;
    static constexpr int STATE_READY = 2;
    static constexpr int STATE_RESULTS_ANIM = 3;
    static constexpr int STATE_RESULTS_READY = 4;
    static constexpr int STATE_HIDE_ANIM = 5;

    /// The over picture's size, relative to the picture.
    static constexpr double GLOW_INTENSITY = 1.1;
    static constexpr double BOUNCE_LENGTH = 0.5;
    /// The largest relative change of scale in a bounce.
    static constexpr double BOUNCE_AMPLITUDE = 0.1;
    static constexpr double ANIM_SHOW_TIME = 0.25;
    static constexpr double ANIM_HIDE_TIME = 0.25;
    static constexpr double ANIM_RESULT_TIME = 0.5;

    /// An over picture may be null; the first decides whether the item has any. It is named after the area.
    MGNarrativeItem(CLayoutArea area, std::vector<TexturePtr> textures, std::vector<TexturePtr> overTextures,
                    std::vector<TexturePtr> stopperTextures);

    /// Which of `count` variants to show. The last of each half never comes up.
    static int chooseVariant(int count, Random& random);

    int getState() const { return mFsmState; }
    bool isReady() const override { return mFsmState == STATE_READY; }
    bool isResultReady() const override { return mFsmState == STATE_RESULTS_READY; }
    bool isHidden() const { return mFsmState == STATE_HIDE; }

    /// Grows into view in a variant chosen anew.
    void show();
    void showResult(int prize = 0, bool picked = false) override;
    void hide(bool animated = true);
    /// One and a half swings about the present scale, which it comes back to exactly.
    void bounce();

    void dispose() override;

protected:
    void onCreate() override;
    void showHighlight(bool on) override;

private:
    /// Where the area puts it, and how it turns.
    void place();
    void keepTween(Tween& tween);

    int mFsmState = STATE_HIDE;
    CLayoutArea mArea;
    std::vector<TexturePtr> mTextureList;
    std::vector<TexturePtr> mTextureOverList;
    std::shared_ptr<Image> mImage;
    std::shared_ptr<Image> mOverImage;
    std::shared_ptr<Image> mStopperImage;
    std::shared_ptr<MGPrizeText> mPrize;
    std::shared_ptr<Tween> mTween;
    std::shared_ptr<Tween> mBounceTween;
    double mOriginalScaleX = 1;
    double mOriginalScaleY = 1;
};

} // namespace vespry
