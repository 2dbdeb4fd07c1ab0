/*
 * Moves a content sprite behind a clipped view and keeps two scroll bars in step with it. A touch
 * runs through beginDrag, drag and glideBack: the first notes where finger and content were, the
 * second places the content by the distance from there, the last tweens it back inside its range.
 * Between touch events, update adds a damped velocity to the position while the finger is down.
 * The position of mDataContainer is the scroll offset, 0 at the start and negative further on, and
 * drag, velocity and tween all write it, so a new drag has to stop the tween.
 */
#include "core/display/widgets/CScrollableContainer.h"

#include "base/Numbers.h"
#include "core/display/widgets/ScrollBar.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClock.h"
#include "engine/input/TouchEvent.h"

#include <algorithm>
#include <cmath>

namespace vespry {

namespace {

constexpr double BAR_THICKNESS = 5;
constexpr double FIRST_BAR_LENGTH = 10;
constexpr double BAR_MARGIN = 2;
/// The length of a bar whose whole content is in view.
constexpr double FULL_BAR_LENGTH = 100;

/// The share of the finger's movement that goes into the velocity.
constexpr double DRAG_PULL = 0.4;
constexpr double DRAG_DAMPING = 0.5;
constexpr double IDLE_DAMPING = 0.9;
constexpr double SLOWEST_VELOCITY = 0.01;
constexpr double SHORTEST_DRAG = 8;

double barPlace(double scrollOffset, double trackLength, double hiddenLength) {
    // With 600 hidden, a track of 267 and an offset of -300, the bar stands at 133.5. A positive
    // offset, past the near edge, holds it at 0, and content that hides nothing is caught before
    // the division.
    return hiddenLength > 0 ? std::max(-scrollOffset * trackLength / hiddenLength, 0.0) : 0;
}

double restingOffset(double scrollOffset, double viewLength, double contentLength) {
    // A view of 300 over a content of 900 allows -600 to 0, so -650 rests at -600 and 40 at 0. For
    // content smaller than the view, the inner min keeps the lower bound at 0; std::clamp must not
    // get a lower bound above the upper one.
    return std::clamp(scrollOffset, std::min(viewLength - contentLength, 0.0), 0.0);
}

double settled(double velocity) {
    return std::abs(velocity) < SLOWEST_VELOCITY ? 0 : velocity;
}

} // namespace

CScrollableContainer::CScrollableContainer(double x, double y, double width, double height, Color barColor)
    : mContainer(create<ClippedSprite>()),
      mWidth(width),
      mHeight(height),
      mClipArea{0, 0, width, height},
      mBounceTween(create<Tween>()) {
    // Catches the touches between the elements.
    mContainer->addChild(create<Quad>(width, height))->setAlpha(0);
    mDataContainer = mContainer->addChild(create<Sprite>());
    mScrollBarVertical = mContainer->addChild(create<ScrollBar>(BAR_THICKNESS, FIRST_BAR_LENGTH, barColor));
    mScrollBarVertical->setName("scroll_bar_vertical");
    mScrollBarHorizontal = mContainer->addChild(create<ScrollBar>(FIRST_BAR_LENGTH, BAR_THICKNESS, barColor));
    mScrollBarHorizontal->setName("scroll_bar_horizontal");
    mContainer->setPosition(x, y);
    mContainer->setClipRect(mClipArea);
    mContainer->touched.connect(lifetime(), [this](TouchEvent& event) {
        if (event.touch())
            onTouch(*event.touch());
    });
}

void CScrollableContainer::addContentElement(DisplayObjectPtr element) {
    mDataContainer->addChild(std::move(element));
    setArea();
}

void CScrollableContainer::removeContentElement(DisplayRef element) {
    mDataContainer->removeChild(element);
    setArea();
}

void CScrollableContainer::removeAllContentElements() {
    mDataContainer->removeChildren(true);
}

void CScrollableContainer::scrollToStart() {
    // The glide would otherwise carry the content away from the start again.
    Engine::current().clock().remove(mBounceTween);
    mDataContainer->setPosition(0, 0);
    mVelocity = {};
    // Ends the drag as well: further moves of the same touch are ignored until a new one begins.
    mScrolling = false;
}

bool CScrollableContainer::isDragged() const {
    const Point moved = mLastTouchPoint - mTouchBeganPoint;
    // A move of 6 on both axes is about 8.5 long and counts as a drag. mLastTouchPoint follows the
    // finger only if the content is larger than the view on some axis, so content that fits is
    // never dragged.
    return mScrolling && std::hypot(moved.x, moved.y) > SHORTEST_DRAG;
}

void CScrollableContainer::update(int dt) {
    if (mUpdateClipRect)
        updateCliprect();
    // Only the position during a drag uses the velocity. After the release it merely fades: from 1
    // it takes 44 frames to fall below 0.01 and become 0.
    mVelocity = mVelocity * (mScrolling ? DRAG_DAMPING : IDLE_DAMPING);
    if (mScrolling) {
        mDataContainer->setPosition(mDataContainer->position() + mVelocity);
        onScrollChange();
    } else {
        mScrollBarVertical->rest(dt);
        mScrollBarHorizontal->rest(dt);
    }
    mVelocity = {settled(mVelocity.x), settled(mVelocity.y)};
}

void CScrollableContainer::updateCliprect() {
    mClipArea = {0, 0, mWidth, mHeight};
    mContainer->setClipRect(mClipArea);
    mUpdateClipRect = false;
}

void CScrollableContainer::dispose() {
    // Comes first, so that the touch handler and the tween's update callback, both bound to the
    // lifetime, are cut off before the objects they use are taken apart.
    endLifetime();
    mContainer->dispose();
    mContainer->removeChildren();
    mDataContainer->removeChildren();
}

void CScrollableContainer::setArea() {
    updateCliprect();
    // Raised after the call, which lowers it, so the next update sets the clip once more.
    mUpdateClipRect = true;
    const Rect content = mDataContainer->bounds();
    // A bar that never shows still counts towards the view's bounds, so it must not outgrow the view.
    const auto barLength = [](double view, double whole) {
        // A view of 300 over a content of 900 gives a bar of 33. A view of 60 that shows its whole
        // content would give 100 and is held to 60.
        return std::min<double>(toInt(view * FULL_BAR_LENGTH / whole), view);
    };
    mScrollBarVertical->setX(mWidth - BAR_THICKNESS - BAR_MARGIN);
    mScrollBarVertical->setHeight(barLength(mHeight, content.height));
    mScrollBarVertical->hide();
    mScrollBarHorizontal->setY(mHeight - BAR_THICKNESS - BAR_MARGIN);
    mScrollBarHorizontal->setWidth(barLength(mWidth, content.width));
    mScrollBarHorizontal->hide();
}

void CScrollableContainer::onScrollChange() {
    // Content dragged past its far edge adds to the extent, which holds the bar at the end of its track.
    const Rect extent = mContainer->localBounds();
    const Point offset = mDataContainer->position();
    const double verticalTrack = mHeight - mScrollBarVertical->height();
    // The track is 9 shorter than the free width, so at its end the horizontal bar stays 2 clear
    // of the vertical one, which begins 7 from the right edge.
    const double horizontalTrack = mWidth - mScrollBarHorizontal->width() - BAR_THICKNESS - 2 * BAR_MARGIN;
    mScrollBarVertical->slideTo({mScrollBarVertical->x(), barPlace(offset.y, verticalTrack, extent.height - mHeight)});
    mScrollBarHorizontal->slideTo(
        {barPlace(offset.x, horizontalTrack, extent.width - mWidth), mScrollBarHorizontal->y()});
}

void CScrollableContainer::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        beginDrag(touch.position);
    } else if (touch.phase == TouchPhase::Moved && mScrolling) {
        drag(touch.position);
    } else if (touch.phase == TouchPhase::Ended) {
        mScrolling = false;
        glideBack();
    }
}

void CScrollableContainer::beginDrag(Point finger) {
    mScrolling = true;
    mTouchBeganPoint = mLastTouchPoint = finger;
    mScrollBeganPoint = mDataContainer->position();
    Engine::current().clock().remove(mBounceTween);
    mScrollBarVertical->stopFading();
    mScrollBarHorizontal->stopFading();
    // A bar appears only on an axis where there is something to scroll; setArea has left both
    // hidden.
    if (scrollsVertically())
        mScrollBarVertical->fadeIn();
    if (scrollsHorizontally())
        mScrollBarHorizontal->fadeIn();
}

void CScrollableContainer::drag(Point finger) {
    // Measured from where the drag began, not added up, so whatever the velocity contributed in
    // between is replaced by each move.
    const Point offset = mScrollBeganPoint + (finger - mTouchBeganPoint);
    // Taken before either branch, because the vertical one already moves mLastTouchPoint and would
    // leave the horizontal one no distance. A move of 10 adds 4 to the velocity, which the next
    // update halves to 2.
    const Point pull = (finger - mLastTouchPoint) * DRAG_PULL;
    if (scrollsVertically()) {
        mDataContainer->setY(offset.y);
        mVelocity.y += pull.y;
        mLastTouchPoint = finger;
    }
    if (scrollsHorizontally()) {
        mDataContainer->setX(offset.x);
        mVelocity.x += pull.x;
        mLastTouchPoint = finger;
    }
}

void CScrollableContainer::glideBack() {
    const Point offset = mDataContainer->position();
    const Point rest = {restingOffset(offset.x, mWidth, mDataContainer->width()),
                        restingOffset(offset.y, mHeight, mDataContainer->height())};
    if (rest == offset)
        return;
    // The update callback is needed because update itself places the bars only during a drag.
    mBounceTween->reset(mDataContainer, BOUNCE_EFFECT_TIME, Easing::OUT)
        .moveTo(rest.x, rest.y)
        .onUpdate(lifetime(), [this] { onScrollChange(); });
    Engine::current().clock().add(mBounceTween);
}

} // namespace vespry
