#pragma once

#include "core/notification/NotifyReceiver.h"
#include "core/popup/PopupAreas.h"
#include "core/popup/PopupButtons.h"
#include "engine/display/ClippedSprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vespry {

class Image;
class TextField;
class Tween;

/// The base of every dialog: a frame from a layout, a clipped body, a title and buttons, opened and closed with an
/// effect. It hears its tasks from the start of its opening until it has closed; its buttons act only in between
/// the two effects.
///
/// An heir names its layout and declares its tasks with `on` in its constructor. Frame and composer exist only after
/// that, so it fills itself in a `build` of its own (or in `onCreate`, after the base's):
///
///     setTitle(title);
///     addContentElement(composer.getImage("icon_coins"));
///     addButton(library.getButton("btn_common_l", "txt_btn_common_l", "btn_large"), label, [this] { close(); });
///     addCloseButton();
///     finishBuild();
///
/// The owner creates and builds it, calls `setMessageCenter`, `centerOnScreen` and `enqueue`, and keeps it: to
/// enqueue it again once it has closed, or to `destroy` it.
class CPopup : public Sprite, public NotifyReceiver, public PopupAreas {
public:
    enum State { STATE_INIT, STATE_OPENING, STATE_OPENED, STATE_CLOSING, STATE_CLOSED };
    enum OpenEffect {
        OPEN_EFFECT_NONE,
        OPEN_EFFECT_SCALE,
        OPEN_EFFECT_FADE,
        OPEN_EFFECT_SLIDE_FROM_BOTTOM,
        OPEN_EFFECT_SLIDE_FROM_TOP,
        OPEN_EFFECT_SLIDE_FROM_LEFT,
        OPEN_EFFECT_SLIDE_FROM_RIGHT,
        OPEN_EFFECT_SLIDE_FROM_NEAREST_EDGE,
    };
    enum CloseEffect {
        CLOSE_EFFECT_NONE,
        CLOSE_EFFECT_SCALE,
        CLOSE_EFFECT_FADE,
        CLOSE_EFFECT_SLIDE_TO_BOTTOM,
        CLOSE_EFFECT_SLIDE_TO_TOP,
        CLOSE_EFFECT_SLIDE_TO_LEFT,
        CLOSE_EFFECT_SLIDE_TO_RIGHT,
        CLOSE_EFFECT_SLIDE_TO_NEAREST_EDGE,
    };
    /// How `finishBuild` places the content: centred in the body, or with its origin at the body's top-left corner.
    enum AutoCenter { AUTO_CENTER_NONE, AUTO_CENTER_HORIZONTAL, AUTO_CENTER_VERTICAL, AUTO_CENTER_BOTH };

    // Any layout with "area_bg" and "area_body" can be named too; an unknown name stands for LAYOUT_AUTO_SIZE.
    static constexpr char LAYOUT_BASIC[] = "basic_popup";
    static constexpr char LAYOUT_MEDIUM[] = "medium_popup";
    static constexpr char LAYOUT_SMALL[] = "small_popup";
    static constexpr char LAYOUT_TABS[] = "tab_popup";
    static constexpr char LAYOUT_TABS_FULLSCREEN[] = "tab_full_screen";
    static constexpr char LAYOUT_FULLSCREEN[] = "full_screen";
    static constexpr char LAYOUT_AUTO_SIZE[] = "auto_size";
    static constexpr char LAYOUT_TUTORIAL[] = "tutorial_popup";

    static constexpr char BACKGROUND_ASSET[] = "popup_bg";
    static constexpr char GRADIENT_ASSET[] = "popup_bg_gradient";
    static constexpr double TWEEN_DURATION = 0.5;
    static constexpr double CHANGE_BUTTON_VISIBILITY_TIME = 0.12;
    static constexpr double SHADOW_FACTOR_WIDTH = 1.35;
    static constexpr double SHADOW_FACTOR_HEIGHT = 1.75;

    explicit CPopup(std::string_view layout = "", std::string_view name = "", AutoCenter autoCenter = AUTO_CENTER_BOTH,
                    bool useShadow = false, bool fullScreen = false);
    ~CPopup() override;

    // Building.

    void setTitle(std::string_view text);
    /// A negative index appends.
    virtual void addContentElement(DisplayObjectPtr element, int index = -1);
    virtual void removeContentElement(DisplayRef element);
    /// The last step of a build: draws the frame around what has been added.
    void finishBuild();

    /// The layout's "btn_close" or "btn_back", which calls `onClose`. It is labelled when given a text and a font.
    void addCloseButton(std::string_view text = {}, std::string_view font = {}, double size = -1);
    std::shared_ptr<CButtonExtended> getCloseButton() const;
    /// Adds to the footer and returns the button's index, from 1 on; -1 for null. Without a sound of its own it gets
    /// the buttons' sound.
    int addButton(std::shared_ptr<CButtonExtended> button, std::string_view label, ButtonAction action,
                  std::string_view sound = "");
    /// -1 when that index is taken. One that has been vacated is not used again: the button is appended.
    int addButtonAtIndex(int index, std::shared_ptr<CButtonExtended> button, std::string_view label,
                         ButtonAction action, std::string_view sound = "");
    /// Returns the index that the button had, or -1.
    virtual int removeButton(const std::shared_ptr<CButtonExtended>& button, bool dispose = true);
    virtual bool hasButton(const std::shared_ptr<CButtonExtended>& button) const;
    /// Replaces the sound of every button, present and to come.
    void setButtonsSound(std::string_view sound);
    // These ignore an index without a button.
    void setButtonLabel(int index, std::string_view text);
    void setButtonEnabled(int index, bool enabled);
    /// Only fades the button: it still takes touches.
    void setButtonVisibility(int index, bool visible);

    // Showing.

    /// Sets the home position, where the middle of the frame goes, and moves there.
    void setPosition(double x, double y);
    /// `setPosition` with the middle of the master area.
    void centerOnScreen();
    void setOpenEffect(OpenEffect effect) { mOpenEffect = effect; }
    OpenEffect getOpenEffect() const { return mOpenEffect; }
    void setCloseEffect(CloseEffect effect) { mCloseEffect = effect; }
    CloseEffect getCloseEffect() const { return mCloseEffect; }
    /// Called each time the popup has closed, whatever closed it.
    virtual void setCloseButtonCB(const Lifetime& owner, std::function<void()> callback);
    /// Sends `ENQUEUE_POPUP` for this popup through `sender`, as a rule the owner.
    void enqueue(TaskSender& sender, bool stack = false, int delayMs = 0);

    State getState() const { return mState; }
    /// From the start of the open effect to the end of the close effect.
    virtual bool isOpen() const { return mState != STATE_INIT && mState != STATE_CLOSED; }
    /// Runs the state's hooks, which still see the old state, and then records it.
    void changeState(State state);
    /// Starts closing. `button` is the close button when that was pressed.
    virtual void onClose(CButtonExtended* button = nullptr);
    /// Takes a closed popup back to STATE_INIT.
    void restart() { mState = STATE_INIT; }
    /// Closes an open popup at once, hooks and callback included, and releases everything. Safe to repeat.
    void destroy();

    // For whoever drives the popup.

    void open();
    /// `dt` is in milliseconds. The effects move only by this, so they go on while the game is paused.
    void update(int dt);
    void resize();
    virtual void updateClipRect();

    std::string getName() const override { return mPopupName; }
    void setMessageCenter(CMessageCenter* center) override;

protected:
    void onCreate() override;
    void close() { changeState(STATE_CLOSING); }

    // The hooks, in the order of a popup's life.

    /// During `create`, once the areas are read.
    virtual void extendedCreateLayout() {}
    /// Stacks gradient, `extendedBuildGraphics`, content, frame, buttons and title.
    virtual void buildGraphics(const std::string& bgAsset, const std::string& gradientAsset);
    /// What it adds to the popup lies over the gradient and under the content, and is not clipped.
    virtual void extendedBuildGraphics(const std::string& /*bgAsset*/, const std::string& /*gradientAsset*/) {}
    /// At every opening, before the popup shows: the place to refresh what it shows.
    virtual void extendedOpenPreAnimation() {}
    virtual void launchOpenEffect();
    /// Every frame of the two effects.
    virtual void updateVisuals(int /*dt*/) {}
    virtual void extendedOpenPostAnimation() {}
    /// Every frame while fully open and on top.
    virtual void extendedUpdate(int /*dt*/) {}
    virtual void extendedResize() {}
    virtual void extendedClosePreAnimation() {}
    virtual void launchCloseEffect();
    /// Calls the close callback.
    virtual void extendedClosePostAnimation();
    /// In `destroy`, after the display objects are disposed. Forgets the close callback.
    virtual void extendedDestroy() { mOnCloseCB = nullptr; }
    virtual void extendedDestroyLayout() {}

    /// In auto-size mode, fits the areas to the content.
    void updateContentSize();
    // Steps of `buildGraphics`, for heirs that replace it.
    static std::shared_ptr<Image> createImage(const std::string& asset);
    std::shared_ptr<Image> createGradient(const std::string& asset, double margin) const;
    void placeContent();

    std::string mLayout;
    /// Over the popup's layout, with the art of the popups group.
    std::unique_ptr<CLayoutComposer> mComposer;
    std::shared_ptr<Image> mShadow;
    /// The frame.
    std::shared_ptr<Sprite> mBackground;
    std::shared_ptr<Image> mBackgroundGradient;
    /// The content, clipped to the body.
    std::shared_ptr<ClippedSprite> mDataContainer;
    std::shared_ptr<Sprite> mButtonContainer;
    std::shared_ptr<Sprite> mTitleContainer;
    /// Null when the layout has no header.
    std::shared_ptr<TextField> mTitle;
    PopupButtons mRegisteredButtons;
    std::string mButtonsSound;
    bool mRefreshClipRect = true;
    bool mAutoSize = false;
    bool mFullScreen;
    AutoCenter mAutoCenter;
    bool mUseShadow;

private:
    void finishClosing();
    void registerForTasks();
    void placeTitle();
    void arrangeButtons();
    void armButtons();

    std::string mPopupName;
    State mState = STATE_INIT;
    /// Tells a change of state that one of its hooks has made another.
    unsigned mStateChanges = 0;
    bool mFinishingClose = false;
    bool mDestroyed = false;
    OpenEffect mOpenEffect = OPEN_EFFECT_SCALE;
    CloseEffect mCloseEffect = CLOSE_EFFECT_SCALE;
    Point mHome;
    std::shared_ptr<Tween> mTween;
    std::shared_ptr<Sprite> mRibbon;
    std::function<void()> mOnCloseCB;
};

} // namespace vespry
