#pragma once

#include "base/Value.h"
#include "core/display/widgets/ButtonAction.h"
#include "core/notification/ISubNotifyReceiver.h"
#include "core/notification/NotifyReceiver.h"
#include "engine/display/Button.h"

#include <optional>
#include <string>

namespace vespry {

class Tween;

/// The push button of every screen and popup. A trigger asks for the click sound, runs the action and announces
/// `BUTTON_PRESSED`; the two tasks go through its message center, else through its send function, else nowhere.
/// Under the pointer it shows its over texture, or grows a little if it has none.
class CButtonExtended : public Button, public NotifyReceiver, public ISubNotifyReceiver {
public:
    static constexpr double MOUSE_OVER_SCALE = 1.05;
    static constexpr double MOUSE_OVER_TIME = 0.115;

    explicit CButtonExtended(TexturePtr upState, TexturePtr downState = nullptr, TexturePtr overState = nullptr,
                             TexturePtr disabledState = nullptr);

    void setTrigger(ButtonAction action) { mTriggerFunc = std::move(action); }
    /// Without a group the sound box uses its default one.
    void setTriggerSound(std::optional<std::string> sound, std::optional<std::string> group = {});

    void setCustomParam(std::string_view key, Value value) { mCustomParams.set(key, std::move(value)); }
    /// None for a key that was never set.
    const Value& getCustomParam(std::string_view key) const { return mCustomParams[key]; }

    /// Turns the label, if there is one.
    void textRotation(double radians);
    void setHAlign(HAlign align) { label().setHAlign(align); }
    void setVAlign(VAlign align) { label().setVAlign(align); }

    /// Mirrors the face but not the label, and moves the button back by twice its size on each mirrored axis.
    void flip(bool horizontal, bool vertical);

    const std::shared_ptr<Image>& content() const { return mBackground; }
    double scaleWhenOver() const { return mScaleWhenOver; }
    void setScaleWhenOver(double scale) { mScaleWhenOver = scale; }
    const TexturePtr& overState() const { return mOverState; }
    /// Ignores null. Shows at once only while the pointer rests on the enabled button.
    void setOverState(TexturePtr texture);
    const TexturePtr& disabledState() const { return mDisabledState; }
    /// Ignores null.
    void setDisabledState(TexturePtr texture);
    /// One texture for every state but the disabled one. It shows at once, even on a disabled button.
    void setAllTextures(const TexturePtr& texture);

    void setEnabled(bool enabled) override;
    void dispose() override;

    /// The receiver's name; the one that `BUTTON_PRESSED` carries is the display name, `name()`.
    std::string getName() const override { return "CButtonExtended"; }
    TaskList getTaskList() const override { return NotifyReceiver::getTaskList(); }
    void notify(Task task, CNotificationData* data) override { NotifyReceiver::notify(task, data); }
    void setSendFunction(SendFunction send) override { mSendFunction = std::move(send); }
    void sendMessage(Task task, CNotificationData* data) override;

protected:
    void onTouch(TouchEvent& event) override;
    void resetContents() override;
    virtual void onTrigger();

    void applyOverEffects();
    void removeOverEffects();

    TexturePtr mIdleState;
    TexturePtr mOverState;
    TexturePtr mDisabledState;
    /// Tracked also while the button is disabled.
    bool mIsOver = false;
    double mScaleWhenOver;
    ButtonAction mTriggerFunc;
    std::optional<std::string> mTriggerSound;
    std::optional<std::string> mTriggerSoundGroup;
    Value mCustomParams;
    SendFunction mSendFunction;

private:
    void scaleContentsTo(double scale);
    void showOverlay(const TexturePtr& texture, bool highlighted);

    std::shared_ptr<Tween> mOverTween;
};

} // namespace vespry
