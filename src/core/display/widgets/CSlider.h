#pragma once

#include "core/notification/NotifyReceiver.h"
#include "engine/display/ClippedSprite.h"
#include "engine/display/Image.h"

#include <functional>
#include <optional>
#include <string>

namespace vespry {

struct CLayoutArea;
class Tween;

/// An on/off slide switch. A tap anywhere on it flips it; after a drag it takes the side on which the knob was let go.
/// Behind the mask picture a coloured strip, twice the track's width less the knob's, slides with the knob.
class CSlider final : public Sprite, public NotifyReceiver {
public:
    CSlider(TexturePtr strip, TexturePtr mask, TexturePtr knob, bool status, const CLayoutArea& track);

    bool getStatus() const { return mStatus; }
    /// Glides there without calling back or clicking.
    void setStatus(bool status);
    /// Called with the status after every release, changed or not.
    void setTrigger(std::function<void(bool)> trigger) { mTriggerFunc = std::move(trigger); }
    void setTriggerSound(std::optional<std::string> sound) { mTriggerSound = std::move(sound); }

    /// Fits the strip's window to the track. The slider does so itself whenever the strip moves.
    void updateClipRect();

    std::string getName() const override { return "CSlider"; }
    void dispose() override;

private:
    void onTouch(const TouchEvent& event);
    void dragTo(double x);
    void release(double timestamp);
    double offX() const { return mSelector->width() / 2; }
    double onX() const { return mTrackWidth - offX(); }

    bool mStatus;
    double mTrackWidth;
    double mTrackHeight;
    double mTouchTimestamp = 0;
    std::shared_ptr<ClippedSprite> mBack;
    std::shared_ptr<Image> mTop;
    std::shared_ptr<Image> mSelector;
    std::shared_ptr<Tween> mBackTween;
    std::shared_ptr<Tween> mSelectorTween;
    std::function<void(bool)> mTriggerFunc;
    std::optional<std::string> mTriggerSound;
};

} // namespace vespry
