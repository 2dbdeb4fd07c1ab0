#pragma once

#include "engine/display/ClippedSprite.h"

#include <optional>
#include <string>

namespace vespry {

class CMessageCenter;
class Tween;

/// A horizontal bar for a percentage: a background, and over it a fill of the same shape that is revealed from the
/// left. No fill shows until the bar has a parent and has been set, or told to `updateClipRect`.
class CFillBar : public Sprite {
public:
    static constexpr double MAX_VALUE = 100;

    /// Takes over the children of `fill`. `time` is the length of an animated change, in seconds.
    CFillBar(std::shared_ptr<Sprite> background, const std::shared_ptr<Sprite>& fill, double time);

    /// More than 100 counts as 100; a negative percentage is ignored.
    void set(double percent, bool animate = true);
    double get() const { return mPercentage; }
    void setAnimTime(double seconds) { mTime = seconds; }
    void forceAnimationEnd();
    void updateClipRect();

    /// With both, a sound plays while the fill moves.
    void setSound(std::string sound, std::optional<std::string> group);
    void setMessageCenter(CMessageCenter* center) { mMessageCenter = center; }

    void dispose() override;

protected:
    virtual void onUpdateTween(double width);
    virtual void onCompleteTween();
    /// Widths are in the bar's own space, whatever its scale.
    double percentageToWidth(double percent) const;
    double widthToPercentage(double width) const;

    std::shared_ptr<Sprite> mBackground;
    std::shared_ptr<ClippedSprite> mFill;
    Rect mScissor;
    CMessageCenter* mMessageCenter = nullptr;

private:
    void animateTo(double width);

    double mPercentage = 0;
    double mPercentageWidth = 0;
    double mTime;
    std::shared_ptr<Tween> mTween;
    std::optional<std::string> mSoundAssetID;
    std::optional<std::string> mSoundGroupID;
};

} // namespace vespry
