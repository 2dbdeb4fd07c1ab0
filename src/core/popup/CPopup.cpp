/*
 * Takes a dialog from its layout to its release. onCreate reads the areas, the caller adds content
 * and buttons, and finishBuild stacks the parts. Opening and closing go through changeState, which
 * runs the hooks and starts an effect on the one tween. update advances that tween and, when it is
 * complete, makes the next change of state, so without updates a popup stays in the middle of its
 * effect. mHome keeps the resting place apart from the current position, which the effects may
 * change.
 */
#include "core/popup/CPopup.h"

#include "core/display/CLayerMng.h"
#include "core/display/layout/CLayoutComposer.h"
#include "core/display/widgets/CButtonExtended.h"
#include "core/notification/CMessageCenter.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/PopupNotificationData.h"
#include "core/popup/PopupEffects.h"
#include "core/popup/PopupLayoutChoice.h"
#include "core/popup/PopupLights.h"
#include "core/resources/CResourceConstants.h"
#include "core/resources/CResourceMng.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"

namespace vespry {

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;
constexpr char LABEL_PREFIX[] = "txt_";
constexpr char SHADOW_ASSET[] = "shadow";
constexpr char RIBBON_ASSET[] = "popup_ribbon";

} // namespace

CPopup::CPopup(std::string_view layout, std::string_view name, AutoCenter autoCenter, bool useShadow, bool fullScreen)
    : mLayout(layout),
      mDataContainer(create<ClippedSprite>()),
      mButtonContainer(create<Sprite>()),
      mTitleContainer(create<Sprite>()),
      mFullScreen(fullScreen),
      mAutoCenter(autoCenter),
      mUseShadow(useShadow),
      mPopupName(name),
      mTween(create<Tween>()) {
    setName(mPopupName);
    setVisible(false);
    // The title container lies over the buttons, so it must not take their touches.
    mTitleContainer->setTouchable(false);
}

// Defined here, where CLayoutComposer is complete, as the unique_ptr to it requires.
CPopup::~CPopup() = default;

void CPopup::onCreate() {
    Sprite::onCreate();
    const auto choice = PopupLayoutChoice::forKey(mLayout);
    // The name asked for may be unknown, so the key really chosen replaces it before the title
    // field is looked up with it.
    mLayout = choice.key;
    // The constructor's flag can only add full screen; false does not switch it off for a layout
    // that asks for it.
    mFullScreen = mFullScreen || choice.mode == PopupLayoutChoice::Mode::FullScreen;
    mAutoSize = choice.mode == PopupLayoutChoice::Mode::AutoSize;
    mComposer = std::make_unique<CLayoutComposer>(choice.movie, CResourceConstants::GROUP_POPUPS);

    if (mUseShadow) {
        // Added before everything else so that it lies underneath. Its size has to wait for
        // buildGraphics, because the content may still change the areas.
        mShadow = addChild(createImage(SHADOW_ASSET));
        mShadow->setTouchable(false);
    }
    readAreas(*mComposer, mFullScreen);
    extendedCreateLayout();
    // The title comes after extendedCreateLayout, so a setTitle inside that hook has no field to
    // write to.
    if (mElementHeader) {
        mTitle = mTitleContainer->addChild(mComposer->getTextField(ELEMENT_AREA_HEADER, mLayout));
        placeTitle();
    }
}

// Title, content and frame.

void CPopup::setTitle(std::string_view text) {
    if (!mTitle)
        return;
    mTitle->setText(text);
    // Before buildGraphics there is no ribbon; it then takes its visibility from the title's text.
    if (mRibbon)
        mRibbon->setVisible(!text.empty());
}

void CPopup::placeTitle() {
    if (!mTitle)
        return;
    mTitle->setPosition(mElementHeader->x, mElementHeader->y);
    mTitle->setSize(mElementHeader->width, mElementHeader->height);
}

void CPopup::addContentElement(DisplayObjectPtr element, int index) {
    mDataContainer->addChildAt(std::move(element), index < 0 ? mDataContainer->numChildren() : index);
    updateContentSize();
}

void CPopup::removeContentElement(DisplayRef element) {
    mDataContainer->removeChild(element);
    updateContentSize();
}

void CPopup::updateContentSize() {
    if (!mAutoSize)
        return;
    // The areas change first because title and buttons are placed from them. The frame is drawn
    // from them only in buildGraphics, so content belongs before finishBuild.
    fitAreasTo(mDataContainer->width(), mDataContainer->height());
    placeTitle();
    arrangeButtons();
}

void CPopup::finishBuild() {
    buildGraphics(BACKGROUND_ASSET, GRADIENT_ASSET);
    // Set again now that buildGraphics has moved the pivot to the middle of the frame.
    Sprite::setPosition(mHome);
}

void CPopup::buildGraphics(const std::string& bgAsset, const std::string& gradientAsset) {
    mBackground = mComposer->getTiledSpriteFromArea(mElementBg, bgAsset);
    if (bgAsset == BACKGROUND_ASSET)
        PopupLights::stringAlong(*mBackground, getBGWidth(), getBGHeight());
    mBackgroundGradient = addChild(createGradient(gradientAsset, MARGIN_BORDER));
    extendedBuildGraphics(bgAsset, gradientAsset);
    // The content goes in before the frame, so the frame's border covers the edges of the content.
    addChild(mDataContainer);
    if (!mFullScreen)
        addChild(mBackground);
    if (mTitle && mElementRibbon) {
        mRibbon = addChild(mComposer->getTiledSpriteFromArea(*mElementRibbon, RIBBON_ASSET));
        mRibbon->setVisible(!mTitle->text().empty());
    }
    addChild(mButtonContainer);
    addChild(mTitleContainer);

    placeContent();
    // Positions and scaling now refer to the middle of the frame: 800 by 600 gives the pivot 400,
    // 300.
    setPivot(getBGWidth() / 2, getBGHeight() / 2);
    if (mShadow) {
        // A frame of 400 by 200 gets a shadow of 540 by 350, offset by -70 and -75 from the
        // frame's corner, so that it sticks out evenly on opposite sides.
        mShadow->setSize(getBGWidth() * SHADOW_FACTOR_WIDTH, getBGHeight() * SHADOW_FACTOR_HEIGHT);
        mShadow->setPosition(getBGX() + (getBGWidth() - mShadow->width()) / 2,
                             getBGY() + (getBGHeight() - mShadow->height()) / 2);
    }
}

std::shared_ptr<Image> CPopup::createImage(const std::string& asset) {
    return create<Image>(CResourceMng::getInstance().getTexture(asset, CResourceConstants::GROUP_POPUPS));
}

std::shared_ptr<Image> CPopup::createGradient(const std::string& asset, double margin) const {
    auto gradient = createImage(asset);
    gradient->setPosition(getBGX() + margin, getBGY() + margin);
    // The margin comes off both sides: a width of 400 with a margin of 10 leaves 380.
    gradient->setSize(getBGWidth() - 2 * margin, getBGHeight() - 2 * margin);
    return gradient;
}

void CPopup::placeContent() {
    const Rect content = mDataContainer->localBounds();
    // The starting point for an axis that is not centred; the lines below overwrite the others.
    mDataContainer->setPosition(mElementBody.x, mElementBody.y);
    // Subtracting content.x makes up for content that does not start at 0. With a body 300 wide
    // and content 100 wide starting at 20, the container moves by 100 - 20 = 80, and the content's
    // left edge lands 100 into the body.
    if (mAutoCenter == AUTO_CENTER_BOTH || mAutoCenter == AUTO_CENTER_HORIZONTAL)
        mDataContainer->setX(mElementBody.x + (getBodyWidth() - content.width) / 2 - content.x);
    if (mAutoCenter == AUTO_CENTER_BOTH || mAutoCenter == AUTO_CENTER_VERTICAL)
        mDataContainer->setY(mElementBody.y + (getBodyHeight() - content.height) / 2 - content.y);
}

void CPopup::updateClipRect() {
    // The clip rectangle is in the container's own coordinates, so the container's position is
    // subtracted: a body at 50 and a container at 130 give -80. It must be set again whenever
    // either of them moves.
    mDataContainer->setClipRect(Rect{mElementBody.x - mDataContainer->x(), mElementBody.y - mDataContainer->y(),
                                     getBodyWidth(), getBodyHeight()});
    mRefreshClipRect = false;
}

// Buttons.

void CPopup::addCloseButton(std::string_view text, std::string_view font, double size) {
    if (!mElementButonClose)
        return;
    const bool labelled = !text.empty() && !font.empty();
    const std::string labelArea = LABEL_PREFIX + mElementButonClose->name;
    // For "btn_close" the label area is "txt_btn_close". If the layout lacks it, the button is
    // made without a label area.
    const auto button =
        mComposer->getButton(mElementButonClose->name, labelled && mComposer->areaExist(labelArea) ? labelArea : "");
    mComposer->applyTransformations(*button, *mElementButonClose);
    if (labelled) {
        button->setFontName(font);
        button->setFontSize(size);
        button->setFontColor(WHITE);
        button->setText(text);
    }
    // A second call replaces the button: the old one leaves the container here, and put takes over
    // its slot.
    mButtonContainer->removeChild(getCloseButton(), true);
    mButtonContainer->addChild(button);
    // Goes through the virtual onClose, so an heir that overrides it decides what a press does.
    mRegisteredButtons.put(PopupButtons::BUTTON_REGISTERED_CLOSE,
                           {button, [this](CButtonExtended& pressed) { onClose(&pressed); }, mButtonsSound});
    arrangeButtons();
}

std::shared_ptr<CButtonExtended> CPopup::getCloseButton() const {
    return mRegisteredButtons.at(PopupButtons::BUTTON_REGISTERED_CLOSE);
}

int CPopup::addButton(std::shared_ptr<CButtonExtended> button, std::string_view label, ButtonAction action,
                      std::string_view sound) {
    return addButtonAtIndex(mRegisteredButtons.size(), std::move(button), label, std::move(action), sound);
}

int CPopup::addButtonAtIndex(int index, std::shared_ptr<CButtonExtended> button, std::string_view label,
                             ButtonAction action, std::string_view sound) {
    if (!button || index < 0 || mRegisteredButtons.at(index))
        return -1;
    // Only a free index gets this far. With a size of 4, the vacated index 2 becomes 4, while 6
    // stays 6.
    index = std::max(index, mRegisteredButtons.size());
    button->setText(label);
    mButtonContainer->addChild(button);
    mRegisteredButtons.put(index, {button, std::move(action), sound.empty() ? mButtonsSound : std::string(sound)});
    arrangeButtons();
    // Buttons added earlier are armed when the popup reaches STATE_OPENED; that moment has passed
    // for this one.
    if (mState == STATE_OPENED)
        armButtons();
    return index;
}

int CPopup::removeButton(const std::shared_ptr<CButtonExtended>& button, bool dispose) {
    if (!button)
        return -1;
    const int index = mRegisteredButtons.indexOf(*button);
    mButtonContainer->removeChild(button);
    if (dispose)
        button->dispose();
    // The slot is emptied, not erased, so the other buttons keep the indexes their callers hold.
    if (index >= 0)
        mRegisteredButtons.put(index, {});
    arrangeButtons();
    return index;
}

bool CPopup::hasButton(const std::shared_ptr<CButtonExtended>& button) const {
    return button && mRegisteredButtons.indexOf(*button) >= 0;
}

void CPopup::setButtonsSound(std::string_view sound) {
    mButtonsSound = sound;
    mRegisteredButtons.setSounds(mButtonsSound);
}

void CPopup::setButtonLabel(int index, std::string_view text) {
    if (const auto button = mRegisteredButtons.at(index))
        button->setText(text);
}

void CPopup::setButtonEnabled(int index, bool enabled) {
    if (const auto button = mRegisteredButtons.at(index))
        button->setEnabled(enabled);
}

void CPopup::setButtonVisibility(int index, bool visible) {
    if (const auto button = mRegisteredButtons.at(index))
        Engine::current().clock().tween(button, CHANGE_BUTTON_VISIBILITY_TIME).fadeTo(visible ? 1 : 0);
}

void CPopup::arrangeButtons() {
    if (!mElementFooter)
        return;
    // addCloseButton registers a button only if the layout has mElementButonClose, which this line
    // relies on.
    if (const auto button = getCloseButton())
        button->setPosition(mElementButonClose->x, mElementButonClose->y);
    mRegisteredButtons.arrangeAlong(mElementFooter->rectangle());
}

void CPopup::armButtons() {
    mRegisteredButtons.arm(mMessageCenter ? mMessageCenter->sendFunction() : nullptr);
}

// Opening and closing.

void CPopup::setPosition(double x, double y) {
    mHome = {x, y};
    // The base's version moves the popup without touching mHome; effects need mHome unchanged to
    // find their way back.
    Sprite::setPosition(mHome);
}

void CPopup::centerOnScreen() {
    setPosition(CLayerMng::getInstance().getWidth() / 2, CLayerMng::getInstance().getHeight() / 2);
}

void CPopup::setCloseButtonCB(const Lifetime& owner, std::function<void()> callback) {
    mOnCloseCB = nullptr;
    // An empty callback is not wrapped, so that extendedClosePostAnimation can tell that there is
    // none.
    if (callback)
        mOnCloseCB = owner.guard(std::move(callback));
}

void CPopup::setMessageCenter(CMessageCenter* center) {
    if (!center || isDisposed())
        return;
    // It can send from now on, but hears only while it is open.
    NotifyReceiver::setMessageCenter(center);
    // The base call has also registered the popup, which is taken back here while the pointer to
    // the center stays.
    if (!isOpen())
        center->removeNotifyReceiver(*this);
    mComposer->setMessageCenter(center);
}

void CPopup::registerForTasks() {
    if (mMessageCenter)
        mMessageCenter->registerNotifyReceiver(*this);
}

void CPopup::enqueue(TaskSender& sender, bool stack, int delayMs) {
    const auto data = pooled<PopupNotificationData>();
    data->setPopup(sharedFrom(this), stack, delayMs);
    sender.send(CNotificationTask::ENQUEUE_POPUP, data);
}

void CPopup::open() {
    mRefreshClipRect = true;
    changeState(STATE_OPENING);
    // The hook before the effect may have added tasks.
    registerForTasks();
}

void CPopup::onClose(CButtonExtended* /*button*/) {
    close();
}

void CPopup::changeState(State state) {
    // The close callback may close or destroy its popup once more.
    if (isDisposed() || mFinishingClose)
        return;
    // Each call takes a number. If a hook calls close() during change 5, the inner call becomes 6
    // and records STATE_CLOSING; the outer one then finds 6 instead of 5 and stops, so it neither
    // starts its effect nor overwrites the newer state.
    const unsigned change = ++mStateChanges;
    const auto overtaken = [&] { return change != mStateChanges || isDisposed(); };
    switch (state) {
    case STATE_INIT:
        break;
    case STATE_OPENING:
        registerForTasks();
        extendedOpenPreAnimation();
        if (overtaken())
            return;
        // Shown only after the hook has refreshed the content, so that the old content does not
        // appear.
        setVisible(true);
        launchOpenEffect();
        break;
    case STATE_OPENED:
        armButtons();
        extendedOpenPostAnimation();
        break;
    case STATE_CLOSING:
        // Disarmed before the hook and the effect, so a second press does nothing while the popup
        // closes.
        mRegisteredButtons.disarm();
        extendedClosePreAnimation();
        if (overtaken())
            return;
        launchCloseEffect();
        break;
    case STATE_CLOSED:
        // finishClosing records the state itself, hence the return instead of a break.
        finishClosing();
        return;
    }
    // Checked again because the hook of STATE_OPENED may itself have closed or destroyed the
    // popup.
    if (!overtaken())
        mState = state;
}

void CPopup::finishClosing() {
    // Unregistered before the callback, so the popup hears no tasks while its owner reacts to the
    // closing.
    if (mMessageCenter)
        mMessageCenter->removeNotifyReceiver(*this);
    // While this is set, changeState returns at once. A callback that calls destroy() therefore
    // does not finish the closing twice, but goes straight on to the release.
    mFinishingClose = true;
    extendedClosePostAnimation();
    mFinishingClose = false;
    mState = STATE_CLOSED;
}

void CPopup::launchOpenEffect() {
    PopupEffects::startOpening(*mTween, *this, mOpenEffect, mHome);
}

void CPopup::launchCloseEffect() {
    PopupEffects::startClosing(*mTween, *this, mCloseEffect, mHome);
}

void CPopup::extendedClosePostAnimation() {
    // Calls a copy, because the callback may destroy the popup, and extendedDestroy clears
    // mOnCloseCB while the function is still running.
    if (const auto callback = mOnCloseCB)
        callback();
}

void CPopup::update(int dt) {
    if (isDisposed())
        return;
    if (mState == STATE_OPENED) {
        extendedUpdate(dt);
    } else if (mState == STATE_OPENING || mState == STATE_CLOSING) {
        // The tween counts in seconds: a dt of 16 advances it by 0.016.
        mTween->advanceTime(dt / MILLISECONDS_PER_SECOND);
        // An effect may move or scale the popup in any frame, so the clip rectangle is renewed
        // each time.
        mRefreshClipRect = true;
        updateVisuals(dt);
        if (mTween->isComplete())
            changeState(mState == STATE_OPENING ? STATE_OPENED : STATE_CLOSED);
    }
    // extendedUpdate or the change of state may have destroyed the popup since the first check.
    if (mRefreshClipRect && !isDisposed())
        updateClipRect();
}

void CPopup::resize() {
    mRefreshClipRect = true;
    extendedResize();
}

void CPopup::destroy() {
    // Has to come before dispose(), since changeState ignores a disposed popup and the closing
    // hooks and callback would be skipped.
    if (isOpen())
        changeState(STATE_CLOSED);
    // Tested after the closing, not before: the close callback may call destroy() itself, and that
    // inner call has then released everything by the time this one goes on.
    if (mDestroyed)
        return;
    mDestroyed = true;
    dispose();
    removeChildren();
    extendedDestroy();
    extendedDestroyLayout();

    // A popup that was never built does not hold these yet.
    for (Sprite* container :
         {static_cast<Sprite*>(mDataContainer.get()), mButtonContainer.get(), mTitleContainer.get()})
        container->removeChildren(true);
    mRegisteredButtons.disarm();
    mRegisteredButtons = {};
    mShadow = mBackgroundGradient = nullptr;
    mBackground = mRibbon = nullptr;
    mTitle = nullptr;
    mComposer->dispose();
    // Comes last, so that extendedDestroy and extendedDestroyLayout can still send through the
    // center.
    removeMessageCenter();
}

} // namespace vespry
