/*
 * Looks up layout elements by name and turns them into areas, storing each area it reads in the
 * map that getAreaCollection() exposes. A name that is not found throws instead of giving an empty
 * area. After dispose() the lookup finds nothing, so both getters throw.
 */
#include "core/display/layout/CLayoutAreaFactorySWF.h"

#include "core/display/layout/LayoutMovie.h"

#include <fmt/core.h>
#include <stdexcept>
#include <utility>

namespace vespry {

CLayoutAreaFactorySWF::CLayoutAreaFactorySWF(std::shared_ptr<const LayoutMovie> container)
    : mContainer(std::move(container)) {}

CLayoutArea CLayoutAreaFactorySWF::getArea(const std::string& name) {
    if (const auto known = mAreas.find(name); known != mAreas.end())
        return known->second;
    const LayoutElement* element = find(name);
    if (!element)
        failMissing(name);
    return mAreas[name] = CLayoutArea(*element);
}

// Reads the element anew on each call, because a cached area carries no text format. An element
// without text fails just as a missing one does.
CLayoutTextArea CLayoutAreaFactorySWF::getTextArea(const std::string& name) {
    const LayoutElement* element = find(name);
    if (!element || !element->text)
        failMissing(name, " or is not a Text Field");
    CLayoutTextArea area(*element);
    mAreas[name] = static_cast<const CLayoutArea&>(area); // the cache keeps the area, not the text style
    return area;
}

void CLayoutAreaFactorySWF::dispose() {
    mContainer.reset();
    mAreas.clear();
}

const LayoutElement* CLayoutAreaFactorySWF::find(const std::string& name) const {
    return mContainer ? mContainer->getChildByName(name) : nullptr;
}

void CLayoutAreaFactorySWF::failMissing(const std::string& name, const char* alternative) const {
    throw std::runtime_error(fmt::format("[CLayoutAreaFactorySWF] area '{}' doesn't exist in the container '{}'{}",
                                         name, mContainer ? mContainer->name() : "", alternative));
}

} // namespace vespry
