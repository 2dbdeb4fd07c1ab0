/*
 * Keeps a map from names to weak references and answers questions about an element's place through
 * `find`, which turns an entry into a strong pointer for the length of the call. A freed object's
 * entry stays in the map, but `find` gives null for it.
 */
#include "core/display/ui/CUIMng.h"

#include "engine/display/Sprite.h"

#include <stdexcept>

namespace vespry {

void CUIMng::destroy() {
    if (CUIMng* registry = findInstance())
        registry->unregisterAll();
}

void CUIMng::registerElement(DisplayRef object, const std::string& name) {
    if (!object.get() || (name.empty() && object.get()->name().empty()))
        throw std::invalid_argument("[CUIMng] You are trying to register a DisplayObject without a valid ID");
    // The object must already be owned by a shared pointer, or `shared_from_this` throws.
    mElements[name.empty() ? object.get()->name() : name] =
        std::static_pointer_cast<const DisplayObject>(object.get()->shared_from_this());
}

void CUIMng::unregisterElement(DisplayRef object) {
    // An object registered under another name than its display name stays; `unregisterElementByID`
    // removes that one.
    if (object.get())
        unregisterElementByID(object.get()->name());
}

bool CUIMng::isElementOnStage(const std::string& name) const {
    const auto object = find(name);
    return object && object->stage();
}

Point CUIMng::getObjectGlobalPosition(const std::string& name, std::optional<Point> anchor) const {
    const auto object = find(name);
    if (!object)
        throw std::logic_error("[CUIMng] Element " + name + " is not registered");
    if (!object->parent())
        throw std::logic_error("[CUIMng] Element " + name + " is not on the display");
    if (!anchor)
        return object->parent()->localToGlobal(object->position());
    // Position and bounds are both in the parent's space, so the parent converts them. Bounds of
    // 10,20,100,40 with the anchor 0.5,0.5 give the point 60,40 there.
    const Rect bounds = object->bounds();
    return object->parent()->localToGlobal(bounds.topLeft() +
                                           Point{bounds.width * anchor->x, bounds.height * anchor->y});
}

std::shared_ptr<const DisplayObject> CUIMng::find(const std::string& name) const {
    const auto element = mElements.find(name);
    return element == mElements.end() ? nullptr : element->second.lock();
}

} // namespace vespry
