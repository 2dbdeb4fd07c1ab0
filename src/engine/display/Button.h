#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace vespry {

/// A push button: a background picture and an optional label. It looks pressed while a touch that began on it stays
/// on it, and is triggered when that touch ends there. Without a pressed texture it shrinks a little instead.
class Button : public Sprite {
public:
    static constexpr double DISABLED_ALPHA = 0.5;
    static constexpr double PRESSED_SCALE = 0.92;
    /// How far, in points of the stage, a touch may stray from the button before the press ends.
    static constexpr double PRESS_TOLERANCE = 8;

    /// Throws std::invalid_argument without an up texture.
    explicit Button(TexturePtr upState, std::string_view text = "", TexturePtr downState = nullptr);

    bool enabled() const { return mEnabled; }
    /// A change dims or restores the contents and runs `resetContents`.
    virtual void setEnabled(bool enabled);
    bool isDown() const { return mIsDown; }

    const TexturePtr& upState() const { return mUpState; }
    const TexturePtr& downState() const { return mDownState; }
    void setScaleWhenDown(double scale) { mScaleWhenDown = scale; }
    void setAlphaWhenDisabled(double alpha) { mAlphaWhenDisabled = alpha; }

    /// Null until a text or a font property has been set.
    const std::shared_ptr<TextField>& textField() const { return mTextField; }
    std::string text() const { return mTextField ? mTextField->text() : ""; }
    void setText(std::string_view text) { label().setText(text); }
    void setFontName(std::string_view name) { label().setFontName(name); }
    void setFontSize(double size) { label().setFontSize(size); }
    void setFontColor(Color color) { label().setColor(color); }
    void setFontBold(bool bold) { label().setBold(bold); }
    /// The label's box in the button's own space; at first the whole background. The label shrinks to fit it.
    const Rect& textBounds() const { return mTextBounds; }
    void setTextBounds(const Rect& bounds);

    bool useHandCursor() const override { return mEnabled && Sprite::useHandCursor(); }
    void dispose() override;

    Signal<> triggered;

protected:
    virtual void onTouch(TouchEvent& event);
    /// Shows the up texture and puts the contents back at scale 1 and position 0. Runs whenever the pressed look ends.
    virtual void resetContents();
    /// The label, made on first use.
    TextField& label();

    TexturePtr mUpState;
    TexturePtr mDownState;
    /// Holds background, overlay and label, and is scaled as a whole.
    std::shared_ptr<Sprite> mContents;
    std::shared_ptr<Image> mBackground;
    /// Of the background's size, just above it, and hidden until a subclass uses it.
    std::shared_ptr<Image> mOverlay;
    std::shared_ptr<TextField> mTextField;
    bool mEnabled = true;

private:
    void press(int touchId);
    void release();
    bool isNear(Point stagePosition) const;
    /// Something that came over the button while it was held, as a dialog's dimming does, takes the touch from it.
    bool isCoveredAt(Point stagePosition);

    Rect mTextBounds;
    Rect mPressArea;
    double mScaleWhenDown;
    double mAlphaWhenDisabled = DISABLED_ALPHA;
    int mPressingTouch = 0;
    bool mIsDown = false;
};

} // namespace vespry
