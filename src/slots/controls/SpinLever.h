#pragma once

#include "base/Signal.h"
#include "engine/display/Sprite.h"
#include "engine/texture/Texture.h"

#include <memory>
#include <optional>

namespace vespry {

class Image;
class TextField;
class Tween;

/// The knob of the lever, with its word, which the player drags down or flicks to spin. Its position is that of its
/// middle.
class SpinLever : public Sprite {
public:
    static constexpr double DISABLED_ALPHA = 0.5;

    /// `area` is where the knob travels, and a slow pull counts from `pullY` on; both are in the parent's space, and
    /// so is the place of `word`, which then moves with the knob.
    SpinLever(Point home, Rect area, double pullY, std::shared_ptr<TextField> word);

    /// The arm, which follows the knob. It belongs just below it, in the same parent.
    const std::shared_ptr<Sprite>& arm() const { return mArm; }
    /// The knob and its word as one picture, for the ghost that shows a new player the pull.
    TexturePtr picture() const;

    void setEnabled(bool enabled);
    void setY(double y) override;

    /// Sent when a pull that counts has brought the knob all the way down.
    Signal<> pulled;

protected:
    void onCreate() override;

private:
    void onLeverTouch(TouchEvent& event);
    void drag(Point finger);
    void release(double heldSeconds);
    void swingBack();

    Point mHome;
    Rect mArea;
    double mPullY;
    bool mIsEnabled = true;
    /// When the drag in progress began.
    std::optional<double> mGrabTime;

    std::shared_ptr<Image> mKnob;
    std::shared_ptr<TextField> mWord;
    std::shared_ptr<Sprite> mArm;
    std::shared_ptr<Image> mRod;
    std::shared_ptr<Image> mSocket;
};

} // namespace vespry
