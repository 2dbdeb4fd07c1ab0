/*
 * Keeps an object's placement as separate numbers and turns them into matrices on demand. The
 * setters store a value and mark the cached matrix stale, transform() rebuilds it at the next
 * read, and the conversions between spaces chain these matrices along the parent links. Bounds
 * come from handing such a matrix to the subclass's extent(). The stage is looked up by walking to
 * the root, so the answer follows the present parents.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace vespry {

void DisplayObject::setX(double x) {
    setTransformValue(mX, x);
}

void DisplayObject::setY(double y) {
    setTransformValue(mY, y);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivotX(double pivotX) {
    setTransformValue(mPivotX, pivotX);
}

void DisplayObject::setPivotY(double pivotY) {
    setTransformValue(mPivotY, pivotY);
}

void DisplayObject::setPivot(double pivotX, double pivotY) {
    setPivotX(pivotX);
    setPivotY(pivotY);
}

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    setPivot(center.x, center.y);
}

void DisplayObject::setScaleX(double scaleX) {
    setTransformValue(mScaleX, scaleX);
}

void DisplayObject::setScaleY(double scaleY) {
    setTransformValue(mScaleY, scaleY);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double rotation) {
    setTransformValue(mRotation, rotation);
}

void DisplayObject::setWidth(double width) {
    // Measured at scale 1, so that an object at scale 0 can be given a size again.
    setScaleX(1);
    // An object without width even at scale 1 stays at scale 1, as there is nothing to divide by.
    // An unrotated object 50 wide that is asked for 100 gets scale 2.
    if (const double unscaled = this->width(); unscaled > 0)
        setScaleX(width / unscaled);
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double unscaled = this->height(); unscaled > 0)
        setScaleY(height / unscaled);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    // NaN fails the comparison and so becomes 0.
    mAlpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

Stage* DisplayObject::stage() const {
    Sprite* root = mParent;
    while (root && root->mParent)
        root = root->mParent;
    // An object without a parent is its own root, so a stage that is asked for its stage finds
    // itself.
    return dynamic_cast<Stage*>(root ? root : const_cast<DisplayObject*>(this));
}

bool DisplayObject::isWithin(DisplayRef ancestor) const {
    const DisplayObject* object = this;
    while (object && object != ancestor.get())
        object = object->mParent;
    return object != nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (mParent)
        mParent->removeChild(this);
    if (dispose)
        this->dispose();
}

const Matrix& DisplayObject::transform() const {
    if (mTransformIsStale) {
        mTransformIsStale = false;
        const double cosine = mRotation == 0 ? 1 : std::cos(mRotation);
        const double sine = mRotation == 0 ? 0 : std::sin(mRotation);
        mTransform = {mScaleX * cosine, mScaleX * sine, -mScaleY * sine, mScaleY * cosine, 0, 0};
        // The matrix has no translation yet, so this is where scale and rotation alone take the
        // pivot; the translation makes up the difference to (x, y). With pivot (10, 0), scale 2,
        // no rotation and position (100, 50), the pivot lands on (20, 0), which gives tx 80 and ty
        // 50.
        const Point pivot = mTransform.apply(Point{mPivotX, mPivotY});
        mTransform.tx = mX - pivot.x;
        mTransform.ty = mY - pivot.y;
    }
    return mTransform;
}

Matrix DisplayObject::transformTo(DisplayRef space) const {
    // Going only as far up as the common ancestor keeps a scale of 0 above it out of the result.
    const DisplayObject* common = space.get();
    // Climbs from the target until it meets this object or one of its ancestors. It ends at null
    // if the two share none.
    while (common && !isWithin(common))
        common = common->mParent;

    const Matrix up = transformUpTo(common);
    if (common == space.get())
        return up;
    constexpr Matrix TO_ORIGIN{0, 0, 0, 0, 0, 0};
    // The way down into the target is the inverse of the target's own way up to the common
    // ancestor.
    return up.then(space.get()->transformUpTo(common).inverted().value_or(TO_ORIGIN));
}

Point DisplayObject::localToGlobal(Point local) const {
    return transformUpTo(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    const auto inverse = transformUpTo(nullptr).inverted();
    // An object flattened by a scale of 0 has no inverse, so a default point stands in.
    return inverse ? inverse->apply(global) : Point{};
}

Rect DisplayObject::bounds() const {
    return extentOrOrigin(transform());
}

Rect DisplayObject::localBounds() const {
    return extentOrOrigin({});
}

Rect DisplayObject::boundsIn(DisplayRef space) const {
    return extentOrOrigin(transformTo(space));
}

DisplayObject* DisplayObject::hitTest(Point local) {
    // Alpha plays no part here: an object faded to 0 can still be hit.
    return mVisible && mTouchable && localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::dispose() {
    mDisposed = true;
    endLifetime();
    touched.disconnectAll();
    addedToStage.disconnectAll();
    removedFromStage.disconnectAll();
}

void DisplayObject::announceStage() {
    const bool onStage = stage() != nullptr;
    // Comparing with what was last announced keeps a move between two parents on the stage silent.
    if (onStage != mAnnouncedOnStage) {
        // Stored before sending, so that a listener that causes another announcement does not get
        // this one repeated.
        mAnnouncedOnStage = onStage;
        (onStage ? addedToStage : removedFromStage).emit();
    }
}

Matrix DisplayObject::transformUpTo(const DisplayObject* ancestor) const {
    Matrix result;
    // The ancestor must be null, this object or one really above it; otherwise the loop would run
    // past the root and follow a null pointer.
    for (const DisplayObject* object = this; object != ancestor; object = object->mParent)
        result = result.then(object->transform());
    return result;
}

Rect DisplayObject::extentOrOrigin(const Matrix& matrix) const {
    // An object without extent shrinks to the point its own origin is mapped to, which is the
    // matrix's translation.
    return extent(matrix).value_or(Rect{matrix.tx, matrix.ty, 0, 0});
}

void DisplayObject::setTransformValue(double& field, double value) {
    field = value;
    // Without this mark, transform() would go on returning the matrix of the old values.
    mTransformIsStale = true;
}

} // namespace vespry
