/*
 * Turns touches on a sprite into presses and emits `triggered` when one ends on the button.
 * onTouch() follows a single touch from press() to release(), and gives it up when it strays too
 * far or something covers the button. The pressed and disabled looks are applied to the inner
 * mContents, which leaves the button's own scale, position and alpha to its user.
 */
#include "engine/display/Button.h"

#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"

namespace vespry {

// Without a texture of its own for the pressed state, the button shows the press by its scale
// instead.
Button::Button(TexturePtr upState, std::string_view text, TexturePtr downState)
    : mUpState(upState),
      mDownState(downState ? downState : upState),
      mContents(create<Sprite>()),
      mBackground(create<Image>(upState)),
      mOverlay(create<Image>(upState)),
      mTextBounds(mBackground->bounds()),
      mScaleWhenDown(downState ? 1 : PRESSED_SCALE) {
    mOverlay->setVisible(false);
    mOverlay->setTouchable(false);
    mContents->addChild(mBackground);
    mContents->addChild(mOverlay);
    addChild(mContents);
    if (!text.empty())
        setText(text);

    setUseHandCursor(true);
    touched.connect(lifetime(), [this](TouchEvent& event) { onTouch(event); });
}

void Button::setEnabled(bool enabled) {
    if (mEnabled == enabled)
        return;
    mEnabled = enabled;
    mContents->setAlpha(enabled ? 1 : mAlphaWhenDisabled);
    // Drops a press in progress without triggering.
    release();
}

// The bounds are remembered even without a text field; label() applies them when it makes one.
void Button::setTextBounds(const Rect& bounds) {
    mTextBounds = bounds;
    if (mTextField) {
        mTextField->setPosition(bounds.topLeft());
        mTextField->setSize(bounds.width, bounds.height);
    }
}

void Button::dispose() {
    triggered.disconnectAll();
    Sprite::dispose();
}

void Button::onTouch(TouchEvent& event) {
    const Touch* touch = event.touch();
    if (!touch)
        return;
    if (!mEnabled) {
        // A subclass may have cleared the flag in mid-press to show a disabled texture, which a reset would undo.
        mIsDown = false;
    } else if (!mIsDown) {
        // Only a touch that begins here presses, so one that slid off and comes back does not.
        // Other touches are ignored while one is pressing.
        if (touch->phase == TouchPhase::Began)
            press(touch->id);
    } else if (touch->id == mPressingTouch) {
        // Tested before release() changes the contents. The stage comes first because
        // isCoveredAt() needs one, and the button may have been taken off it in mid-press.
        const bool staysOn = stage() && isNear(touch->position) && !isCoveredAt(touch->position);
        const bool ended = touch->phase == TouchPhase::Ended;
        if (ended || !staysOn)
            release();
        // Comes last, so that listeners find the button released and may change it.
        if (ended && staysOn)
            triggered.emit();
    }
}

void Button::resetContents() {
    mBackground->setTexture(mUpState);
    mContents->setScale(1);
    mContents->setPosition(0, 0);
}

TextField& Button::label() {
    if (!mTextField) {
        mTextField = mContents->addChild(create<TextField>(0, 0));
        mTextField->setTouchable(false);
        mTextField->setAutoScale(true);
        setTextBounds(mTextBounds);
    }
    return *mTextField;
}

void Button::press(int touchId) {
    mIsDown = true;
    mPressingTouch = touchId;
    // Taken before the look changes, so that shrinking contents don't shrink the area that holds
    // the press.
    mPressArea = localBounds();
    mBackground->setTexture(mDownState);
    mContents->setScale(mScaleWhenDown);
    // Keeps the centre in place: at a scale of 0.9, a centre at 50 moves to 45 and the offset of 5
    // brings it back.
    mContents->setPosition(mBackground->bounds().center() * (1 - mScaleWhenDown));
}

void Button::release() {
    mIsDown = false;
    resetContents();
}

bool Button::isNear(Point stagePosition) const {
    // Transformed anew for each touch, so the area follows a moving button. The tolerance is added
    // afterwards and is not scaled with the button.
    const Rect area = transformTo(nullptr).apply(mPressArea);
    return Rect{area.x - PRESS_TOLERANCE, area.y - PRESS_TOLERANCE, area.width + 2 * PRESS_TOLERANCE,
                area.height + 2 * PRESS_TOLERANCE}
        .contains(stagePosition);
}

bool Button::isCoveredAt(Point stagePosition) {
    // Beside the button, within the tolerance, and on the parts of it that take no touch, such as a glow or a badge
    // that reach past its face, lies what is beneath it: only its own face can be covered.
    if (!hitTest(globalToLocal(stagePosition)))
        return false;
    const DisplayObject* hit = stage()->hitTest(stagePosition);
    // A hit on a child still counts as the button. Finding nothing at all counts as covered.
    return !hit || !hit->isWithin(*this);
}

} // namespace vespry
