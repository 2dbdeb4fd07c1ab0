/*
 * Adds hover, disabled and mirrored looks to a push button and reports each press as
 * notifications. Touches arrive in onTouch, which keeps mIsOver up to date and starts or ends the
 * hover look; a completed press comes back through the triggered signal into onTrigger. The hover
 * look is made of the face texture, the overlay and one reused tween, which applyOverEffects and
 * removeOverEffects change together. setEnabled, setOverState and setDisabledState consult mIsOver
 * or mEnabled, so a new texture shows only in the state it belongs to.
 */
#include "core/display/widgets/CButtonExtended.h"

#include "core/config/VelumarConfiguration.h"
#include "core/display/SpriteUtils.h"
#include "core/notification/CNotificationTask.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/input/TouchEvent.h"

namespace vespry {

namespace {
constexpr double HIGHLIGHT_ALPHA = 0.5;
}

// The over texture is copied, not moved, because mScaleWhenOver is initialised after mOverState
// and still tests the parameter. With an over texture the scale stays 1; without one the up
// texture stands in and the contents grow by 5%.
CButtonExtended::CButtonExtended(TexturePtr upState, TexturePtr downState, TexturePtr overState,
                                 TexturePtr disabledState)
    : Button(upState, "", std::move(downState)),
      mIdleState(upState),
      mOverState(overState ? overState : upState),
      mDisabledState(std::move(disabledState)),
      mScaleWhenOver(overState ? 1 : MOUSE_OVER_SCALE),
      mOverTween(create<Tween>()) {
    // So that a mirrored face stays in its place.
    SpriteUtils::changePivotWithoutChangingPosition(*mBackground);
    SpriteUtils::changePivotWithoutChangingPosition(*mOverlay);
    triggered.connect(lifetime(), [this] { onTrigger(); });
}

void CButtonExtended::setTriggerSound(std::optional<std::string> sound, std::optional<std::string> group) {
    mTriggerSound = std::move(sound);
    mTriggerSoundGroup = std::move(group);
}

void CButtonExtended::textRotation(double radians) {
    if (mTextField)
        mTextField->setRotation(radians);
}

void CButtonExtended::flip(bool horizontal, bool vertical) {
    if (horizontal) {
        mBackground->setScaleX(-1);
        mOverlay->setScaleX(-1);
        setX(x() - 2 * width());
        Rect box = textBounds();
        // Moves the label's box to the mirrored place while its letters stay readable: on a face
        // 200 wide, a box from 10 to 60 becomes one from 140 to 190.
        box.x = mBackground->width() - box.right();
        setTextBounds(box);
    }
    if (vertical) {
        mBackground->setScaleY(-1);
        mOverlay->setScaleY(-1);
        setY(y() - 2 * height());
    }
}

void CButtonExtended::setOverState(TexturePtr texture) {
    if (!texture || texture == mOverState)
        return;
    mOverState = std::move(texture);
    // A disabled button keeps its disabled look under the pointer, and a pressed one its pressed look.
    if (mIsOver && mEnabled && !isDown())
        mBackground->setTexture(mOverState);
}

void CButtonExtended::setDisabledState(TexturePtr texture) {
    if (!texture || texture == mDisabledState)
        return;
    mDisabledState = std::move(texture);
    if (!mEnabled)
        mBackground->setTexture(mDisabledState);
}

void CButtonExtended::setAllTextures(const TexturePtr& texture) {
    mBackground->setTexture(texture);
    mOverlay->setTexture(texture);
    // mIdleState goes along because removeOverEffects falls back to it. mDisabledState and
    // mScaleWhenOver stay as they were.
    mUpState = mDownState = mOverState = mIdleState = texture;
}

void CButtonExtended::setEnabled(bool enabled) {
    // Without a disabled texture the base class gives the button its disabled look. With one, the
    // texture alone marks the state, so the base call is skipped.
    if (enabled == mEnabled || !mDisabledState) {
        Button::setEnabled(enabled);
        return;
    }
    // Has to change before removeOverEffects runs, which picks the disabled texture only when
    // mEnabled is already false.
    mEnabled = enabled;
    if (!enabled) {
        removeOverEffects();
        return;
    }
    // It is dimmed if it was disabled before it had its disabled texture.
    mContents->setAlpha(1);
    mBackground->setTexture(mUpState);
    // The pointer may have come to rest on the button while it was disabled, and no new hover
    // event need follow.
    if (mIsOver)
        applyOverEffects();
}

void CButtonExtended::dispose() {
    Button::dispose();
    removeChildren();
    mTriggerFunc = nullptr;
    mDisabledState = nullptr;
    mCustomParams = {};
    removeMessageCenter();
}

// The send function is copied before the call, so a receiver that replaces mSendFunction meanwhile
// does not destroy the function that is running.
void CButtonExtended::sendMessage(Task task, CNotificationData* data) {
    if (mMessageCenter)
        NotifyReceiver::sendMessage(task, data);
    else if (const SendFunction sendThroughOwner = mSendFunction)
        sendThroughOwner(task, data);
}

void CButtonExtended::onTouch(TouchEvent& event) {
    const Touch* touch = event.touchOf(this);
    if (!touch) {
        mIsOver = false;
        if (mEnabled)
            removeOverEffects();
    } else if (touch->phase == TouchPhase::Hover) {
        mIsOver = true;
        if (mEnabled)
            applyOverEffects();
    }
    // The base class updates the pressed state, so isDown is asked only after it has seen the
    // event.
    Button::onTouch(event);
    // A hover effect that is still growing would undo the pressed look.
    if (isDown())
        Engine::current().clock().remove(mOverTween);
}

void CButtonExtended::resetContents() {
    Button::resetContents();
    removeOverEffects();
}

void CButtonExtended::onTrigger() {
    if (mTriggerSound)
        send(CNotificationTask::PLAY_SFX, {{"soundName", mTriggerSound}, {"group", mTriggerSoundGroup}});
    mTriggerFunc(*this);
    // Sent after the action has returned, whereas the click sound is asked for before it.
    send(CNotificationTask::BUTTON_PRESSED, {{"button_name", name()}});
}

void CButtonExtended::applyOverEffects() {
    scaleContentsTo(mScaleWhenOver);
    mBackground->setTexture(mOverState);
    showOverlay(mOverState, true);
}

void CButtonExtended::removeOverEffects() {
    scaleContentsTo(1);
    mBackground->setTexture(!mEnabled && mDisabledState ? mDisabledState : mIdleState);
    showOverlay(mIdleState, false);
}

void CButtonExtended::scaleContentsTo(double scale) {
    mOverTween->reset(mContents, MOUSE_OVER_TIME).scaleTo(scale).onUpdate(lifetime(), [this] {
        // Keeps the contents centred while they scale: at 1.05 the margin is -0.025, so a face 200
        // wide starts at -5 and sticks out equally on both sides.
        const double margin = (1 - mContents->scaleX()) / 2;
        mContents->setPosition(margin * mBackground->width(), margin * mBackground->height());
    });
    Engine::current().clock().add(mOverTween);
}

void CButtonExtended::showOverlay(const TexturePtr& texture, bool highlighted) {
    if (!VelumarConfiguration::mUseBlendMode)
        return;
    mOverlay->setTexture(texture);
    mOverlay->setBlendMode(highlighted ? BlendMode::Screen : BlendMode::Normal);
    mOverlay->setAlpha(highlighted ? HIGHLIGHT_ALPHA : 1);
    mOverlay->setVisible(highlighted);
}

} // namespace vespry
