#pragma once

#include "engine/display/ClippedSprite.h"
#include "engine/render/Color.h"

namespace vespry {

class ScrollBar;
class Tween;
struct Touch;

/// Shows a content larger than its view and lets the player drag it; what is dragged past an edge glides back. It is
/// no display object itself: the owner adds `getGraphics()` to its tree and calls `update` every frame.
class CScrollableContainer : public Object {
public:
    static constexpr double BOUNCE_EFFECT_TIME = 0.65;
    static constexpr Color DEFAULT_BAR_COLOR = 0xFFB533;

    CScrollableContainer(double x, double y, double width, double height, Color barColor = DEFAULT_BAR_COLOR);

    const std::shared_ptr<ClippedSprite>& getGraphics() const { return mContainer; }

    /// The content is laid out from its own origin; an element keeps the position it comes with.
    virtual void addContentElement(DisplayObjectPtr element);
    virtual void removeContentElement(DisplayRef element);
    /// Disposes the elements and keeps the scroll offset.
    virtual void removeAllContentElements();

    /// Shows the start of the content at once, and ends any movement.
    void scrollToStart();
    /// Whether the touch that is under way has moved the content by more than a press may stray.
    bool isDragged() const;

    /// `dt` is in milliseconds.
    virtual void update(int dt);
    void updateCliprect();
    virtual void dispose();

protected:
    /// Sizes the bars for the content, and hides them.
    virtual void setArea();
    /// Places the bars for the scroll offset.
    virtual void onScrollChange();
    /// Brings back what lies past an edge.
    void glideBack();

    /// The view.
    std::shared_ptr<ClippedSprite> mContainer;
    /// The content; its position is the scroll offset.
    std::shared_ptr<Sprite> mDataContainer;
    double mWidth;
    double mHeight;
    Rect mClipArea;
    bool mUpdateClipRect = true;
    bool mScrolling = false;
    /// In points a frame. It keeps the sign of the last drag for a while after the release.
    Point mVelocity;

private:
    bool scrollsHorizontally() const { return mDataContainer->width() > mWidth; }
    bool scrollsVertically() const { return mDataContainer->height() > mHeight; }
    void onTouch(const Touch& touch);
    void beginDrag(Point finger);
    void drag(Point finger);

    std::shared_ptr<ScrollBar> mScrollBarVertical;
    std::shared_ptr<ScrollBar> mScrollBarHorizontal;
    std::shared_ptr<Tween> mBounceTween;
    Point mTouchBeganPoint;
    Point mLastTouchPoint;
    Point mScrollBeganPoint;
};

} // namespace vespry
