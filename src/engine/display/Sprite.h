#pragma once

#include "engine/display/DisplayObject.h"

#include <string_view>
#include <vector>

namespace vespry {

/// A container that owns its children and draws them in order, the last on top. Children may be added in a
/// constructor. Indices beyond either end count as that end.
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    /// Puts the child on top, taking it from its present parent, and returns it.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    /// Throws std::invalid_argument for null, for this sprite and for its ancestors.
    void addChildAt(DisplayObjectPtr child, int index);

    /// Does nothing for what is not a child.
    void removeChild(DisplayRef child, bool dispose = false);
    /// Does nothing where there is no child.
    void removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(mChildren.size()); }
    /// Copy the list to walk it while adding or removing.
    const std::vector<DisplayObjectPtr>& children() const { return mChildren; }
    /// Null where there is no child.
    DisplayObjectPtr childAt(int index) const;
    /// -1 for what is not a child.
    int childIndex(DisplayRef child) const;
    /// Whether the object is this sprite or lies anywhere below it.
    bool contains(DisplayRef object) const;

    /// The first direct child of that name; null if there is none or it is not a T.
    template <class T = DisplayObject>
    std::shared_ptr<T> childByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(search(name, false));
    }
    /// The same at any depth. A sprite's own children come before those further down.
    template <class T = DisplayObject>
    std::shared_ptr<T> findByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(search(name, true));
    }

    /// These do nothing for what is not a child.
    void setChildIndex(DisplayRef child, int index);
    void moveToTop(DisplayRef child) { setChildIndex(child, numChildren()); }
    void swapChildren(DisplayRef first, DisplayRef second);

    /// A hint that the children will stand still. The renderer batches them either way, so it changes nothing drawn.
    void flatten() { mFlattened = true; }
    void unflatten() { mFlattened = false; }
    bool isFlattened() const { return mFlattened; }

    std::optional<Rect> extent(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer, const RenderState& state) override;
    void dispose() override;

private:
    void announceStage() override;
    DisplayObjectPtr search(std::string_view name, bool deep) const;

    std::vector<DisplayObjectPtr> mChildren;
    bool mFlattened = false;
};

} // namespace vespry
