/*
 * Keeps a list of the names that hold the screen and shows a dimmed overlay with a loading icon
 * while that list is not empty. The show and hide notifications each carry a name, which hold()
 * and release() add or remove. Only a change between empty and non-empty starts a fade, and both
 * fades go through fadeTo().
 */
#include "slots/lobby/ScreenLockComponent.h"

#include "core/builder/CResourceToken.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Quad.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/lobby/LobbyShared.h"
#include "slots/notification/SlotsNotificationTask.h"

namespace vespry {

ScreenLockComponent::ScreenLockComponent() : CDrawable(SlotsComponentName::SCREEN_LOCK) {
    on(SlotsNotificationTask::SCREEN_LOCK_SHOW, &ScreenLockComponent::hold);
    on(SlotsNotificationTask::SCREEN_LOCK_HIDE, &ScreenLockComponent::release);
}

void ScreenLockComponent::extendedInit() {
    CDrawable::extendedInit();
    mLayer = CLayerMng::LAYER_OVER_POPUP;
}

TokenList ScreenLockComponent::getTokenList() {
    TokenList steps;
    steps.add<CResourceToken>().then([this] { buildOverlay(); });
    return steps;
}

void ScreenLockComponent::buildOverlay() {
    mCanvas = create<Sprite>();
    mScreenLockContainer = mCanvas->addChild(create<Sprite>());
    mScreenLockContainer->setName(getName());
    mScreenLockContainer->setVisible(false);
    mScreenLockContainer->setAlpha(0);

    // The quad starts at 1 by 1 and resize() stretches it about its centred pivot, so it grows
    // evenly to all sides of the screen centre.
    mScreenLockAlpha = mScreenLockContainer->addChild(create<Quad>(1, 1, BLACK));
    mScreenLockAlpha->setAlpha(BG_ALPHA);
    mScreenLockAlpha->centerPivot();
    mScreenLockAlpha->setPosition(Lobby::SCREEN_CENTER);
    resize();

    mLoadingIcon.build();
    mScreenLockContainer->addChild(mLoadingIcon.getGraphics())->setPosition(Lobby::SCREEN_CENTER);
}

void ScreenLockComponent::resize() {
    // A stage of odd size is not exactly centred on the master area.
    constexpr double OVERHANG = 2;
    const CLayerMng& layers = CLayerMng::getInstance();
    // A stage 961 wide gives a quad 963 wide, one unit over at either side.
    mScreenLockAlpha->setSize(layers.getStageWidth() + OVERHANG, layers.getStageHeight() + OVERHANG);
}

void ScreenLockComponent::hold(const CNotificationData& request) {
    const std::string holder = request[ScreenLockHolder::KEY].toText();
    // A holder counts once however often it asks, so a single release by that name is enough to
    // free it.
    if (std::ranges::find(mHolders, holder) != mHolders.end())
        return;
    mHolders.push_back(holder);
    if (mHolders.size() == 1)
        show();
}

void ScreenLockComponent::release(const CNotificationData& request) {
    const std::string holder = request[ScreenLockHolder::KEY].toText();
    // Read before the list changes, so that a release with nothing held starts no fade. With A and
    // B holding, releasing A changes nothing on screen, and releasing B then hides the overlay.
    const bool wasHeld = !mHolders.empty();
    if (holder == ScreenLockHolder::EVERY)
        mHolders.clear();
    else
        std::erase(mHolders, holder);
    if (wasHeld && mHolders.empty())
        hide();
}

void ScreenLockComponent::show() {
    mScreenLockContainer->setVisible(true);
    fadeTo(1);
}

void ScreenLockComponent::hide() {
    // The container stays visible until the fade has ended, though isScreenLocked() is already
    // false by then.
    fadeTo(0).onComplete(mScreenLockContainer->lifetime(), [this] { mScreenLockContainer->setVisible(false); });
}

Tween& ScreenLockComponent::fadeTo(double alpha) {
    AnimationClock& clock = Engine::current().clock();
    // Without this, a hide soon after a show would leave two tweens pulling the same alpha in
    // opposite directions.
    clock.removeTweens(*mScreenLockContainer);
    return clock.tween(mScreenLockContainer, FADE_SECONDS, Easing::IN_OUT).fadeTo(alpha);
}

void ScreenLockComponent::extendedUnbuild() {
    mLoadingIcon.dispose();
    releaseCanvas();
    mScreenLockAlpha = nullptr;
    mScreenLockContainer = nullptr;
    // With the list empty, the first hold() after a rebuild calls show() again; a name left over
    // would keep the new overlay invisible.
    mHolders.clear();
}

} // namespace vespry
