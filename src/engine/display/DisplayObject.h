#pragma once

#include "base/Geometry.h"
#include "base/Object.h"
#include "base/Signal.h"
#include "engine/display/DisplayRef.h"
#include "engine/render/BlendMode.h"

#include <optional>
#include <string>

namespace vespry {

class Renderer;
class Sprite;
class Stage;
class TouchEvent;
struct RenderState;

/// Anything in the display tree. Lengths are in points and y grows downwards. An object is scaled and rotated about
/// its pivot, and the pivot is placed at (x, y) in its parent.
class DisplayObject : public Object {
public:
    double x() const { return mX; }
    double y() const { return mY; }
    Point position() const { return {mX, mY}; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double pivotX() const { return mPivotX; }
    double pivotY() const { return mPivotY; }
    virtual void setPivotX(double pivotX);
    virtual void setPivotY(double pivotY);
    void setPivot(double pivotX, double pivotY);
    /// Puts the pivot in the middle of the object's own bounds; (x, y) stays, so the object shifts.
    void centerPivot();

    /// A negative scale mirrors.
    double scaleX() const { return mScaleX; }
    double scaleY() const { return mScaleY; }
    virtual void setScaleX(double scaleX);
    virtual void setScaleY(double scaleY);
    void setScale(double scale);

    /// In radians, clockwise.
    double rotation() const { return mRotation; }
    virtual void setRotation(double rotation);

    /// The size of the bounds in the parent. Writing replaces that axis's scale, its sign included.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// Kept within 0 to 1, and multiplied with the ancestors' when drawing.
    double alpha() const { return mAlpha; }
    virtual void setAlpha(double alpha);

    bool visible() const { return mVisible; }
    virtual void setVisible(bool visible) { mVisible = visible; }
    bool touchable() const { return mTouchable; }
    virtual void setTouchable(bool touchable) { mTouchable = touchable; }
    BlendMode blendMode() const { return mBlendMode; }
    void setBlendMode(BlendMode mode) { mBlendMode = mode; }
    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    /// Whether the mouse shows a pointing finger over this object and its children.
    virtual bool useHandCursor() const { return mUseHandCursor; }
    void setUseHandCursor(bool use) { mUseHandCursor = use; }

    Sprite* parent() const { return mParent; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    /// Whether this is `ancestor` or lies anywhere below it.
    bool isWithin(DisplayRef ancestor) const;
    void removeFromParent(bool dispose = false);

    /// From the object's own space to its parent's.
    const Matrix& transform() const;
    /// From the object's own space to that of any other; none stands for the stage. Into a space that a scale of 0 has
    /// flattened, everything maps to the origin.
    Matrix transformTo(DisplayRef space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// In the parent's space. Invisible and transparent children count; an object with nothing in it has size 0.
    Rect bounds() const;
    /// In the object's own space, so before pivot, scale and rotation.
    Rect localBounds() const;
    /// In the space of any object; none stands for the stage.
    Rect boundsIn(DisplayRef space) const;
    /// The rectangle around the content after `matrix` has mapped it; nothing for an object without extent.
    virtual std::optional<Rect> extent(const Matrix& matrix) const = 0;

    /// The topmost visible and touchable object at a point of this object's own space, or null.
    virtual DisplayObject* hitTest(Point local);

    /// Draws the content. `state` already holds this object's own transform, alpha and blend.
    virtual void render(Renderer& renderer, const RenderState& state) = 0;

    /// Ends the object's lifetime and drops its listeners, and does the same to all below it. Safe to repeat. It frees
    /// no texture, and leaves the object where it is in the tree.
    virtual void dispose();
    bool isDisposed() const { return mDisposed; }

    /// Touches of this object and of those below it.
    Signal<TouchEvent&> touched;
    Signal<> addedToStage;
    /// Sent when the object has left, so `stage()` is null by then.
    Signal<> removedFromStage;

protected:
    DisplayObject() = default;

private:
    friend class Sprite;

    /// Sends `addedToStage` or `removedFromStage` if the object's place calls for it.
    virtual void announceStage();
    Matrix transformUpTo(const DisplayObject* ancestor) const;
    Rect extentOrOrigin(const Matrix& matrix) const;
    void setTransformValue(double& field, double value);

    double mX = 0;
    double mY = 0;
    double mPivotX = 0;
    double mPivotY = 0;
    double mScaleX = 1;
    double mScaleY = 1;
    double mRotation = 0;
    double mAlpha = 1;
    mutable Matrix mTransform;
    mutable bool mTransformIsStale = false;
    bool mVisible = true;
    bool mTouchable = true;
    bool mUseHandCursor = false;
    bool mDisposed = false;
    bool mAnnouncedOnStage = false;
    BlendMode mBlendMode = BlendMode::Inherit;
    Sprite* mParent = nullptr;
    std::string mName;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace vespry
