/*
 * Keeps an ordered list of owned children and a plain parent pointer in each child, and changes
 * the two together. Adding and removing also pass word of the stage down to the child concerned.
 * Drawing walks the list forwards and hit testing walks it backwards, so the child on top is asked
 * first. Walks during which the list may change go over a copy of it.
 */
#include "engine/display/Sprite.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

namespace vespry {

// A child may outlive the sprite through another shared pointer, so its plain pointer back must
// not dangle.
Sprite::~Sprite() {
    for (const auto& child : mChildren)
        child->mParent = nullptr;
}

void Sprite::addChildAt(DisplayObjectPtr child, int index) {
    if (!child)
        throw std::invalid_argument("A sprite cannot hold a null child");
    if (isWithin(child))
        throw std::invalid_argument("A sprite cannot hold itself or one of its ancestors");
    // A child that is here already is just moved, without leaving and entering the stage again.
    if (child->mParent == this) {
        setChildIndex(child, index);
        return;
    }
    // A listener of the removal may give the child yet another parent.
    while (child->mParent)
        child->mParent->removeChild(child);

    // Clamped only now, since listeners of the removal may have changed this list too.
    mChildren.insert(mChildren.begin() + std::clamp(index, 0, numChildren()), child);
    child->mParent = this;
    if (stage())
        child->announceStage();
}

void Sprite::removeChild(DisplayRef child, bool dispose) {
    // For what is not a child the index is -1, which removeChildAt ignores.
    removeChildAt(childIndex(child), dispose);
}

void Sprite::removeChildAt(int index, bool dispose) {
    // This copy keeps the child alive once the list has let go of it.
    const DisplayObjectPtr child = childAt(index);
    if (!child)
        return;
    mChildren.erase(mChildren.begin() + index);
    child->mParent = nullptr;
    // Both links are cut by now, so listeners find the child already detached.
    if (child->mAnnouncedOnStage)
        child->announceStage();
    if (dispose)
        child->dispose();
}

void Sprite::removeChildren(bool dispose) {
    for (const auto& child : std::vector(mChildren))
        removeChild(child, dispose);
}

DisplayObjectPtr Sprite::childAt(int index) const {
    return index >= 0 && index < numChildren() ? mChildren[static_cast<std::size_t>(index)] : nullptr;
}

int Sprite::childIndex(DisplayRef child) const {
    const auto found = std::ranges::find(mChildren, child.get(), &DisplayObjectPtr::get);
    return found == mChildren.end() ? -1 : static_cast<int>(found - mChildren.begin());
}

bool Sprite::contains(DisplayRef object) const {
    return object.get() && object.get()->isWithin(this);
}

void Sprite::setChildIndex(DisplayRef child, int index) {
    const int oldIndex = childIndex(child);
    if (oldIndex < 0)
        return;
    const auto from = mChildren.begin() + oldIndex;
    const auto to = mChildren.begin() + std::clamp(index, 0, numChildren() - 1);
    // Rotating shifts those in between by one place and keeps their order. In A B C D, moving A to
    // 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Sprite::swapChildren(DisplayRef first, DisplayRef second) {
    const int firstIndex = childIndex(first);
    const int secondIndex = childIndex(second);
    if (firstIndex >= 0 && secondIndex >= 0)
        std::iter_swap(mChildren.begin() + firstIndex, mChildren.begin() + secondIndex);
}

// Empty when no child has an extent. The child's own transform applies before the given matrix.
std::optional<Rect> Sprite::extent(const Matrix& matrix) const {
    std::optional<Rect> all;
    for (const auto& child : mChildren) {
        if (const auto part = child->extent(child->transform().then(matrix)))
            all = all ? all->united(*part) : part;
    }
    return all;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable())
        return nullptr;
    for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
        // A transform without an inverse, such as a scale of 0, leaves the child impossible to
        // hit.
        const auto toChild = (*child)->transform().inverted();
        if (DisplayObject* hit = toChild ? (*child)->hitTest(toChild->apply(local)) : nullptr)
            return hit;
    }
    return nullptr;
}

void Sprite::render(Renderer& renderer, const RenderState& state) {
    for (const auto& child : mChildren)
        renderer.drawObject(*child, state);
}

void Sprite::dispose() {
    // A child's own dispose may take it out of the list.
    for (const auto& child : std::vector(mChildren))
        child->dispose();
    DisplayObject::dispose();
}

void Sprite::announceStage() {
    DisplayObject::announceStage();
    for (const auto& child : std::vector(mChildren))
        child->announceStage();
}

DisplayObjectPtr Sprite::search(std::string_view name, bool deep) const {
    // All direct children are compared before any is searched, so a near match wins over one
    // deeper inside an earlier child.
    if (const auto found = std::ranges::find(mChildren, name, &DisplayObject::name); found != mChildren.end())
        return *found;
    if (deep) {
        for (const auto& child : mChildren) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (auto found = sprite ? sprite->search(name, true) : nullptr)
                return found;
        }
    }
    return nullptr;
}

} // namespace vespry
